#pragma once

#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"

namespace Quorvath {

class FollowCamera;

/// Knows the car that the player drives, and changes between the walking and the driving camera.
class CarSceneManager : public Component {
public:
    /// Empty while the player is on foot.
    Ref<CarController> activePlayerVehicle;
    /// Both are found in the scene when left empty.
    Ref<CarCamera> activePlayerCamera;
    Ref<FollowCamera> walkingCamera;

    /// The one on the object with the kit's tag; empty when there is none.
    static Ref<CarSceneManager> InScene();

    /// An empty reference hands the view back to the walking camera.
    void SetPlayerVehicle(Ref<CarController> vehicle);

    void OnCreate() override;
};

}  // namespace Quorvath
