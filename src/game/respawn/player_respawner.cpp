/*
 * Runs the player's death as a chain of timed steps, and handles whatever falls into the trigger
 * below the world. InvokeRespawnPlayer slows time and schedules the black-out and the respawn; the
 * black-out in turn schedules the text, the advertisement and the uncovering. The respawn happens
 * while the screen is covered, so the jump to the hospital is not seen.
 */
#include "game/respawn/player_respawner.h"

#include "game/conventions.h"
#include "game/tags.h"
#include "platform/kits/ads/advertising.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/player/shooter_input.h"
#include "platform/kits/character/weapons/holster.h"
#include "platform/kits/transition/screen_transition.h"
#include "platform/kits/values/shared_values.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float SlowMotion = 0.4f;

// Scaled seconds from the death.
constexpr float BlackOutAfter = 3;
// At a scale of 0.4, the black-out comes 7.5 real seconds after the death and the respawn 12.5.
constexpr float RespawnAfter = 5;

// Scaled seconds from the black-out.
constexpr float TextAfter = 0.8f;
// Due 3 + 2 = 5 scaled seconds after the death, the same moment as the respawn.
constexpr float AdvertisementAfter = 2;
// Due 8 scaled seconds after the death. The respawn has restored normal time by then, so the last
// 3 are real seconds.
constexpr float UncoverAfter = 5;

}  // namespace

REFLECT(PlayerRespawner,
        FIELDS(player, hospitalSpawnPoint, deaths, playerController, playerAnimator, playerCapsuleCollider,
               myTransitionAnimator, vShooterMeleeInput, VDrawHideShooterWeapons, deathQuillpane),
        OPERATIONS(InvokeRespawnPlayer, DeathBlackEffectOn, ShowDeathTextCanvas, RespawnPlayer, ShowInterstitialAd,
                   DeathBlackEffectOff));
REFLECT(InfiniteFallDetection);

void PlayerRespawner::OnStart()
{
    VDrawHideShooterWeapons->ForceHideWeapons(true);
    VDrawHideShooterWeapons->HideWeapons(true);
    playerController = player->Get<PlayerController>();
    playerAnimator = player->Get<Character>();
    playerCapsuleCollider = player->Get<CapsuleCollider>();
}

void PlayerRespawner::InvokeRespawnPlayer()
{
    vShooterMeleeInput->ChangeCameraState("DeathCameraState", true);
    Time::SetScale(SlowMotion);
    CallLater("DeathBlackEffectOn", BlackOutAfter);
    CallLater("RespawnPlayer", RespawnAfter);
}

void PlayerRespawner::DeathBlackEffectOn()
{
    PlayTransition(false);
    CallLater("ShowDeathTextCanvas", TextAfter);
    CallLater("ShowInterstitialAd", AdvertisementAfter);
    CallLater("DeathBlackEffectOff", UncoverAfter);
}

void PlayerRespawner::ShowDeathTextCanvas()
{
    deathQuillpane->SetActive(true);
}

void PlayerRespawner::RespawnPlayer()
{
    Time::SetScale(1);
    VDrawHideShooterWeapons->ForceHideWeapons(true);
    vShooterMeleeInput->ResetCameraState();
    deaths->Set(0);
    player->SetPositionAndRotation(hospitalSpawnPoint->Position(), hospitalSpawnPoint->Rotation());
    playerController->Reinitialise();
    playerController->ResetHealth();
    playerCapsuleCollider->SetEnabled(true);
    playerAnimator->SetDead(false);
}

void PlayerRespawner::ShowInterstitialAd()
{
    Advertising::Get().ShowInterstitial();
}

void PlayerRespawner::DeathBlackEffectOff()
{
    deathQuillpane->SetActive(false);
    PlayTransition(true);
    Time::SetTargetFrameRate(GameFrameRate);
}

void PlayerRespawner::PlayTransition(bool uncovers)
{
    // One transition serves both ways, so the direction has to be set before each play: false
    // covers the screen and true uncovers it.
    myTransitionAnimator->profile.invert = uncovers;
    myTransitionAnimator->Play();
}

void InfiniteFallDetection::OnTriggerEnter(Collider& other)
{
    // The tests look at the collider's own object, not at a parent. They are independent of each
    // other, and an object that matches none is left alone.
    Object& fallen = other.Owner();
    if (fallen.Name() == PlayerObjectName)
        fallen.Get<PlayerController>()->SetDead(true);
    // A traffic car is switched off rather than killed.
    if (fallen.HasTag(Tag::IaCar))
        fallen.SetActive(false);
    if (fallen.HasTag(Tag::Vehicle))
        fallen.Get<Health>()->SetDead(true);
}

}  // namespace Quorvath
