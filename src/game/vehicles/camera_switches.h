#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class BoolValue;
class Camera;
class CarSceneManager;
class ImpostorCamera;

/// Has the distance optimisers measure from the camera in use.
class OptimizersCamera : public Component {
public:
    Ref<BoolValue> isPlayerInVehicle;
    Ref<Camera> playerCamera;
    Ref<Camera> carCamera;
    bool isPlayerCameraAssigned = false;
    bool isCarCameraAssigned = false;

    void OnFrame() override;
};

/// Hands the impostors the car's camera when the player first drives, for good.
class ImpostorRuntimeCamera : public Component {
public:
    Ref<ImpostorCamera> impostorCamera;
    Ref<BoolValue> isPlayerInVehicle;
    Ref<CarSceneManager> carSceneManager;
    bool isCameraAssigned = false;

    void OnFrame() override;
};

/// Shows the water at the beach, with the depth texture that it needs.
class CameraDepthTextureOcean : public Component {
public:
    Ref<Camera> playerCamera;
    Ref<Camera> carCamera;
    Ref<Object> oceanWater;

    void EnableBeachWater();
    /// The camera in use keeps its depth texture.
    void DisableBeachWater();
};

}  // namespace Quorvath
