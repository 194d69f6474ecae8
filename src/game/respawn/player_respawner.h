#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CapsuleCollider;
class Character;
class Holster;
class IntValue;
class PlayerController;
class ScreenTransition;
class ShooterInput;

/// The player's death: slow motion, a black screen and an advertisement, and then a fresh start at the hospital.
class PlayerRespawner : public Component {
public:
    Ref<Object> player;
    Ref<Object> hospitalSpawnPoint;
    Ref<IntValue> deaths;
    /// These three are taken from `player`.
    Ref<PlayerController> playerController;
    Ref<Character> playerAnimator;
    Ref<CapsuleCollider> playerCapsuleCollider;
    Ref<ScreenTransition> myTransitionAnimator;
    Ref<ShooterInput> vShooterMeleeInput;
    Ref<Holster> VDrawHideShooterWeapons;
    /// The text on the black screen.
    Ref<Object> deathQuillpane;

    /// Starts the sequence; the other operations are its steps.
    void InvokeRespawnPlayer();
    void DeathBlackEffectOn();
    void ShowDeathTextCanvas();
    void RespawnPlayer();
    void ShowInterstitialAd();
    void DeathBlackEffectOff();

    void OnStart() override;

private:
    void PlayTransition(bool uncovers);
};

/// The kill volume under the world.
class InfiniteFallDetection : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvath
