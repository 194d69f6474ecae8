/*
 * Collects the game's reflected classes into lists by subject and registers them list by list
 * through one function. The lists only name the classes, so this source needs none of their
 * headers. A class is added by naming it in a list; a new list also needs its own call in
 * RegisterGameTypes.
 */
#include "game/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

namespace FrustumCullingSpace {
// Declared ahead because a qualified name cannot introduce a class. The unqualified names in the
// lists need no such step: writing class before a name there declares it in Quorvath itself, so a
// class from another namespace must be declared like these two.
class FrustumCullingEdge;
class FrustumCullingObject;
}  // namespace FrustumCullingSpace

using WantedTypes = Reflect::Types<class WantedSystem, class WantedLevelManager, struct WantedLevelCondition>;
using RespawnTypes = Reflect::Types<class PlayerRespawner, class InfiniteFallDetection>;
using VehicleTypes =
    Reflect::Types<class IsPlayerInVehicle, class AICheckCurrentTarget, class AssignPlayerRuntime,
                   class AssignPlayerHairToLookAt, class FindPlayerToLookAt, class OptimizersCamera,
                   class ImpostorRuntimeCamera, class CameraDepthTextureOcean, class PlayerInsideBus,
                   class EldrithPlayerAssignRuntime, class DespawnOnDeath, class VehicleButton, class PoliceCarDamage,
                   class GetOutOnExplosion, class ResetWheels, class VehicleHitSound>;
using CharacterTypes =
    Reflect::Types<class IKControlLeft, class IKControlRight, class DetectPlayerCurrentWeapon, class CrocodileAttack>;
using CashTypes =
    Reflect::Types<class UpdatePlayerCash, class CashNumberSpawner, class EnableCashBubble, class DisableCashBubble,
                   class SpawnCashBubble, class DespawnCashBubble, class SpawnExplosionParticles,
                   class DespawnExplosionParticles, class ActivateExplosion, class ExplosionParticles,
                   class DisableToRespawn, class DisableAfterTime, class RemoveParentForTime, class SelfDestroy>;
using ScriptedTypes = Reflect::Types<class HelicopterAI, class Airplane, class HumveeAttack, class MovingInCircles>;
using FlowTypes =
    Reflect::Types<class LoadLoadingScreen, class SimpleLoader, class LoadingProgressSlider, class LoadingProgressText,
                   class PauseMenuManager, class SocialHandles, class InternetVerifier, class BannerAdManager,
                   class HideBannerAd, class RewardedAdManager>;
using SmartbandTypes =
    Reflect::Types<class smartband_controller, class steps_calculator, class test_pulse_zone,
                   class simple_mouse_rotation, class test_player_moove, class PlayerMove, class cameraFollow>;
using RenderingTypes =
    Reflect::Types<class PerformanceMetrics, class FPS, class ToggleIngameHierarchy, class CombineVehicleToSkinnedMesh,
                   class PigeonsCombine, class RuntimeSkinnedMeshCombine, class FrustumCulling,
                   FrustumCullingSpace::FrustumCullingObject, FrustumCullingSpace::FrustumCullingEdge,
                   class AnimatorCulling, class AnimatorCullingManager>;

// A list that is not called here compiles without complaint, but its types are not registered by
// this function.
void RegisterGameTypes()
{
    WantedTypes::Register();
    RespawnTypes::Register();
    VehicleTypes::Register();
    CharacterTypes::Register();
    CashTypes::Register();
    ScriptedTypes::Register();
    FlowTypes::Register();
    SmartbandTypes::Register();
    RenderingTypes::Register();
}

}  // namespace Quorvath
