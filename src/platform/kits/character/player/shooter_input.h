#pragma once

#include "platform/kits/character/player/combat_input.h"

namespace Quorvath {

/// The player's controls with guns: aiming, firing and reloading.
class ShooterInput : public CombatInput {
public:
    GenericInput aimInput{"Mouse1", "LT", "LT"};
    GenericInput reloadInput{"R", "LB", "LB"};

    /// Empty for a player who carries no weapons.
    Ref<Arsenal> GetArsenal() const { return arsenal_; }
    /// The gun is raised: to aim, or for a moment after a shot from the hip.
    bool IsAiming() const { return isAiming_; }
    /// The aim button is held, with a gun in hand.
    bool IsAimingByInput() const { return isAimingByInput_; }

    void OnDisable() override;

private:
    void Fight(bool isAllowed) override;
    std::string_view OwnCameraState() const override;
    void SetAiming(bool aiming, bool byInput);
    Vec3 AimPoint(float range) const;

    bool isAiming_ = false;
    bool isAimingByInput_ = false;
    double raisedUntil_ = 0;
};

}  // namespace Quorvath
