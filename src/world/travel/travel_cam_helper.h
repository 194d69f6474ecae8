#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class TravelCamCont;

/// An authoring aid: shows the scene through a spare camera near an arrival point, with the player standing on it and
/// the UI out of the way, so that a designer can find a pose for the travel camera.
class TravelCamHelper : public Component {
public:
    /// An overlay that the authoring tools may put up, and the resource that they make it from.
    static inline Ref<Object> prevCanvas;
    static std::string_view prevPrefab() { return "Prefabs/RuvoCanvas_Preview"; }

    Ref<TravelCamCont> travelCamCont;
    float turnSmoothing = 0;
    /// The designer steers these three.
    float yPosHolder = 0;
    float yRotHolder = 0;
    float tilt = 0;
    Ref<Object> camHolder;
    Ref<Object> pivot;
    Ref<Object> player;
    Vec3 origPlayPos;
    Vec3 origPlayRot;
    Vec3 pivotEulers;
    Quat pivotTargetRot;
    Quat transformTargetRot;
    Vec3 target;
    std::vector<Ref<Object>> uiObjs;
    bool canMove = false;
    bool initLook = false;

    void OnFrame() override;

    void CamDupe_Create();
    void CamDupe_Clear();
    void Rots_Catch();
    void Rots_Reset();

private:
    void TakeFirstLook();
    void EnableGameCamera(bool enabled);
};

}  // namespace Quorvath
