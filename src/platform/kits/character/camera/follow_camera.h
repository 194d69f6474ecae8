#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class Camera;

/// One way to frame the player.
struct CameraState {
    std::string name = "Default";
    float distance = 4.5f;
    /// Of the point that it circles, above the feet.
    float height = 1.6f;
    /// To the right of the shoulder.
    float side = 0;
    float fieldOfView = 60;
    /// Degrees of looking down.
    float minPitch = -35;
    float maxPitch = 70;
    /// A negative one inverts its axis.
    float xMouseSensitivity = 2;
    float yMouseSensitivity = 2;
};

/// The states of a camera. A new list has "Default", "Aiming" and "DeathCameraState".
class CameraStateList : public Asset {
public:
    CameraStateList();

    std::vector<CameraState> states;
};

/// The third-person camera: circles the player, stays out of walls and can keep a target in view.
class FollowCamera : public Component {
public:
    /// The name of the rig's object in a scene.
    static constexpr std::string_view RigName = "Follow Camera";
    static constexpr std::string_view DefaultState = "Default";
    static constexpr std::string_view AimingState = "Aiming";

    /// The player when left empty.
    Ref<Object> target;
    /// What it renders with; found on the rig or below it when left empty.
    Ref<Camera> camera;
    /// A new list when left empty.
    Ref<CameraStateList> stateList;
    /// How quickly it follows a turn; 0 follows at once.
    float rotationSmoothing = 12;
    /// How quickly it blends from state to state.
    float blendSpeed = 8;
    /// What it keeps out of.
    LayerMask obstacles = LayerMask::Of(Layers::Default);
    /// What it rises to look over, rather than come in so close to the player that the view is lost.
    LayerMask people = LayerMask::Of(Layers::Enemy, Layers::CompanionAI);
    /// What it keeps in view; see Lock.
    Ref<Object> lockTarget;

    /// Turns by that much look input, right and up.
    void Turn(float x, float y);
    /// An unknown name is passed over.
    void ChangeState(std::string_view name, bool blend);
    const std::string& StateName() const { return stateName_; }

    /// `speed` runs from 0, a slow swing, to 1, a fast one.
    void Lock(Ref<Object> newTarget, float heightOffset, float speed);
    void Unlock() { lockTarget = {}; }

    /// Takes up the player again, from behind and at once. It does so by itself when the player is revived, is shown
    /// again or is carried off.
    void Reinitialise();

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    friend Reflection<FollowCamera>;

    const CameraState& State() const;
    void Blend(float share);
    void SwingToLock();
    void Place(float recovery);

    std::string stateName_{DefaultState};
    CameraState blended_;
    float yaw_ = 0;
    float pitch_ = 0;
    Quat rotation_;
    Vec3 followedPoint_;
    /// The share of the full distance that walls leave it.
    float reach_ = 1;
    /// Degrees of pitch added to look over people.
    float lift_ = 0;
    float lockHeight_ = 0;
    float lockSpeed_ = 0;
    bool isFollowing_ = false;
    bool wasTargetAlive_ = false;
};

}  // namespace Quorvath
