/*
 * Decides when a spawner makes its next batch. A wanted refill (ObjectDestroyed) lets RunGates
 * count frames down; PassGate then starts the timer, whose ticks end in spawnObjects and so in the
 * subclass's GetPooledObject. ControlUpdate keeps a second countdown from starting over the first,
 * and InitGame keeps the ticks going. The rest forgets dead enemies and switches living objects by
 * distance.
 */
#include "enemy_spawner/refiller.h"

#include "enemy_spawner/object_pooling.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Halvenpike::Refiller, BASE(Halvenpike::PlayerRadius),
        FIELDS(DeactivateGeneratorKillingBoss, UsePoolingsystem, SpawnType, AIPrefab, DisableAIOnRadiusDetection,
               GenerateAIOnRadiusAreaSpawner, MaxSpawn, RandomMaxSpawner, minutes, seconds, TimeToFirtSpawn,
               SecondsFistSpawn, SecondsToRespawn, AutomaticPositionSpawnRadius, spawned, m, s, respawnTime,
               DistplayertoRespanw, ObjectDestroyed, ControlUpdate, InitGame, startingPosition, objectsToCreate,
               objectPosition, _ai, _item, _AIInst, BossGenerate, aiNoDrop),
        OPERATIONS(CreatePool, RemoveDeadPooling, incrementObjectsDestroyed, startTimer, spawnObjects, GetPooledObject,
                   NewPosition, PickLootDropFSMAIPrefabs, PickLootDropFSMPooling, PickLootDropTable, GetMaxIndexPrefabs,
                   GetMaxIndexPooling, GetMaxIndexTable, PickNoFSMAIPrefabs, PickNoFSMAIPrefabsPooling));

}  // namespace Quorvath

namespace Halvenpike {
namespace {

constexpr float RespawnMargin = 5;
constexpr int SecondsInAMinute = 59;

/// Takes one frame off a gate, and says whether it is open.
template <class Frames>
bool CountDown(Frames& frames)
{
    if (frames > 0)
        frames -= 1;
    // A gate at 1 opens on this very frame, and stays open once it has run out.
    return frames <= 0;
}

}  // namespace

void Refiller::SetRespawnDistance()
{
    // With a radius of 50 the gates pass below a distance of 55.
    if (GenerateAIOnRadiusAreaSpawner)
        DistplayertoRespanw = AIDetectPlayerRadius + RespawnMargin;
}

void Refiller::RunGates()
{
    if (!ObjectDestroyed || PlayerInArea != GenerateAIOnRadiusAreaSpawner)
        return;
    if (!GenerateAIOnRadiusAreaSpawner) {
        RunGatesAtAnyDistance();
        return;
    }
    // The second gate counts only once the first is open: with 100 and 10 frames left, they pass
    // on frame 109.
    if (TimeToFirtSpawn && CountDown(SecondsFistSpawn) && CountDown(respawnTime))
        PassGate(PlayerDist < DistplayertoRespanw);
    if (!TimeToFirtSpawn && CountDown(respawnTime))
        PassGate(PlayerDist < DistplayertoRespanw);
}

void Refiller::RunGatesAtAnyDistance()
{
    if (TimeToFirtSpawn && CountDown(respawnTime) && CountDown(SecondsFistSpawn))
        PassGate(true);
    if (!TimeToFirtSpawn && CountDown(respawnTime))
        PassGate(true);
}

void Refiller::PassGate(bool isNearEnough)
{
    if (!isNearEnough || ControlUpdate != Idle)
        return;
    ControlUpdate = CountingDown;
    startTimer();
}

void Refiller::startTimer()
{
    InitGame = true;
    // The flag is cleared before the batch, so only one batch skips the countdown. InitGame is
    // then false, and the tick scheduled below ends at once.
    if (std::exchange(TimeToFirtSpawn, false)) {
        spawnObjects();
        InitGame = false;
    }
    m = minutes;
    s = std::max(seconds, ShortestCountdown);
    ShowCountdown();
    ScheduleTick();
}

void Refiller::Tick()
{
    if (!InitGame)
        return;
    // With `minutes` 1 and `seconds` 0, it starts at 1:05, since `s` is raised to 5. The fifth
    // tick turns it to 0:59, and the 64th spawns.
    if (--s <= 0) {
        if (m > 0) {
            --m;
            s = SecondsInAMinute;
        } else {
            spawnObjects();
            InitGame = false;
        }
    }
    ShowCountdown();
    ScheduleTick();
}

void Refiller::ScheduleTick()
{
    // The last tick of the countdown before may still be pending, and would double the pace of this one.
    CancelCall(TickName());
    CallLater(TickName(), 1);
}

void Refiller::spawnObjects()
{
    ObjectDestroyed = false;
    respawnTime = SecondsToRespawn;
    GetPooledObject();
}

void Refiller::ForgetTheDead()
{
    // Pooled enemies stay listed when dead, because they are revived from that list.
    if (SpawnType != vTypeSpawner::FSM_AI || IsPooled())
        return;
    std::erase_if(Made(), [](const vFsmAI& entry) {
        if (!entry.AIPrefab)
            return true;
        const Ref<AiController> enemy = entry.AIPrefab->Get<AiController>();
        return enemy && enemy->IsDead();
    });
}

void Refiller::SwitchByDistance(const Object& player)
{
    const Vec3 playerPosition = player.Position();
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        Object& child = Owner().Child(index);
        const float distance = Distance(playerPosition, child.Position());
        const bool isOn = child.IsActiveSelf();
        // On within the radius and off beyond it are already right; at exactly the radius either
        // state is kept.
        if (isOn ? distance <= AIDetectPlayerRadius : distance >= AIDetectPlayerRadius)
            continue;
        const Ref<SpawnedLife> life = child.Get<SpawnedLife>();
        // The dead and the taken are left alone, so that a lying body is not hidden early and a
        // free object is not switched on.
        if (life && !life->onDeadAI)
            child.SetActive(!isOn);
    }
}

void Refiller::Report(std::string_view cause)
{
    if (Contains(reported_, cause))
        return;
    reported_.emplace_back(cause);
    Log::Error("{}: {}", Label(), cause);
}

}  // namespace Halvenpike
