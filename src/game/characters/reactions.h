#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CombatAi;
class ShooterInput;

/// Notes in the log that the player threatens someone with a gun.
class DetectPlayerCurrentWeapon : public Component {
public:
    Ref<Object> Player;
    Ref<ShooterInput> _playerWeapon;

    void PlayerAimingToScare();

    void OnStart() override;
};

/// Has a crocodile snap at the player while he stays in its trigger.
class CrocodileAttack : public Component {
public:
    Ref<CombatAi> crocodileCombatComponent;

    void CrocodilePlayerAttack();

    void OnTriggerStay(Collider& other) override;
};

}  // namespace Quorvath
