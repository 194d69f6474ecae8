#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// For test scenes: turns its object a little with the mouse while the right button is held.
class simple_mouse_rotation : public Component {
public:
    /// The whole sweep of the pitch and of the yaw, in degrees.
    Vec2 rotationRange{70, 70};
    float rotationSpeed = 10;
    float dampingTime = 0.05f;
    bool autoZeroVerticalOnMobile = true;
    bool autoZeroHorizontalOnMobile = false;

    void OnStart() override { rest_ = Owner().LocalRotation(); }
    void OnFrame() override;

private:
    Quat rest_;
    /// Degrees up and to the right.
    Vec2 wanted_;
    Vec2 shown_;
};

/// For test scenes: slides its object by the movement axes, through anything.
class test_player_moove : public Component {
public:
    float speed = 1;

    void OnPhysicsStep() override;
};

/// For test scenes: walks the character body on its object by the movement axes.
class PlayerMove : public Component {
public:
    std::string horizontalInputName = "Horizontal";
    std::string verticalInputName = "Vertical";
    float movementSpeed = 2;

    void OnFrame() override;
};

/// For test scenes: a camera that trails its target at the offset that it starts with.
class cameraFollow : public Component {
public:
    Ref<Object> TargetOB;
    Vec3 Z;
    /// A rise in each frame.
    float offSet = 0.01f;
    float SmootFactor = 1;

    void OnStart() override { Z = Owner().Position() - TargetOB->Position(); }
    void OnLateFrame() override;
};

}  // namespace Quorvath
