#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Arsenal;
class FollowCamera;
class PlayerController;

/// Turns the player's controls into movement, camera turns and blows, and holds the locks on them.
class CombatInput : public Component {
public:
    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    GenericInput lookXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput lookYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
    GenericInput jumpInput{"Space", "X", "X"};
    GenericInput attackInput{"Mouse0", "RT", "RT"};
    GenericInput strongAttackInput{"Mouse1", "LT", "LT"};

    /// Taken from the same object.
    Ref<PlayerController> controller;
    /// Found in the scene when left empty.
    Ref<FollowCamera> camera;
    /// Hides the cursor and holds it at the centre from the start.
    bool captureCursorOnStart = false;

    bool isMovementLocked = false;
    /// Covers guns as well as blows.
    bool isMeleeLocked = false;
    bool isCameraLocked = false;

    /// Fires each frame, after the controls have been read.
    Callbacks<> onUpdate;

    void LockMovement(bool locked) { isMovementLocked = locked; }
    void LockMelee(bool locked) { isMeleeLocked = locked; }
    void LockCamera(bool locked) { isCameraLocked = locked; }
    void LockAll(bool locked);

    /// Alive, on its feet, and held neither by a menu, a pause nor an action.
    bool IsFree() const;

    void ShowCursor(bool visible);
    /// True frees the cursor; false holds it at the centre of the screen.
    void ReleaseCursor(bool released);

    /// Keeps the camera in a named state until ResetCameraState.
    void ChangeCameraState(const std::string& name, bool blend);
    void ResetCameraState();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

protected:
    /// `isAllowed` is false while the player may not fight.
    virtual void Fight(bool isAllowed);
    /// The state that the camera takes while the game asks for none.
    virtual std::string_view OwnCameraState() const;
    void ShowCameraState(bool blend);

    Ref<Arsenal> arsenal_;

private:
    void Look();
    void Walk();

    std::string cameraState_;
    bool isSprintLatched_ = false;
    bool wasFree_ = true;
};

}  // namespace Quorvath
