#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FollowCamera;
class TravelCamHelper;
class vEasyTravel;

/// A camera pose for each of fast travel's places: a preset for authoring.
class TravelCam_Save : public Asset {
public:
    struct Location {
        std::string name;
        Vec3 position;
        /// Euler angles.
        Vec3 rotation;
    };

    struct Areas {
        std::string name;
        std::vector<Location> location;
    };

    std::vector<Areas> areas;
};

/// Parks the camera at the destination's pose during a travel, and gives it back to the player afterwards.
class TravelCamCont : public Component {
public:
    using Areas = TravelCam_Save::Areas;

    static inline Ref<TravelCamCont> instance;

    Ref<TravelCamHelper> travCamHelper;
    Ref<vEasyTravel> easyTravel;
    Ref<FollowCamera> vThirdPerCam;
    Ref<Object> camTrans;
    std::vector<Areas> areas;
    Ref<TravelCam_Save> travelCamSave;
    /// These three set up the preview.
    float height = 0;
    float distance = 0;
    Ref<Object> travelTrans;
    float camUpd_Wait = 0;
    float camRel_Wait = 0;

    void OnCreate() override { instance = this; }

    void Camera_Update();
    void CameraUpdate_Delay();
    void CameraDelay_Update(float wait) { camUpd_Wait = wait; }
    void Camera_Release();
    void CameraRelease_Delay();
    void CameraRelDelay_Update(float wait) { camRel_Wait = wait; }
};

}  // namespace Quorvath
