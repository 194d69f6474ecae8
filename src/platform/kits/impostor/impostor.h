#pragma once

#include "platform/kits/optimizer/distance_switch.h"

namespace Quorvath {

/// Names the camera from which the scene's impostors measure their distance.
class ImpostorCamera : public Component {
public:
    Ref<Camera> mainCamera;
};

/// Shows a cheap stand-in in place of a detailed object while it is far away.
class Impostor : public DistanceSwitch {
public:
    Ref<Object> detail;
    Ref<Object> standIn;

    void OnCreate() override { Switch(false); }

private:
    Ref<Camera> ChosenCamera() const override;
    void Switch(bool isFar) override;
};

}  // namespace Quorvath
