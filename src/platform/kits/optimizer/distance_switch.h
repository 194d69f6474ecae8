#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Camera;

/// Changes something when its object gets far from a camera, and back when it is near. It looks a few times a second.
class DistanceSwitch : public Component {
public:
    float distance = 80;

    bool IsFar() const { return isFar_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// While this camera is absent or off, the one that the screen shows stands in.
    virtual Ref<Camera> ChosenCamera() const = 0;
    virtual void Switch(bool isFar) = 0;

private:
    Routine Watch();
    void SetFar(bool isFar);

    bool isFar_ = false;
};

}  // namespace Quorvath
