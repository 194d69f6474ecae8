#pragma once

#include "enemy_spawner/player_radius.h"

namespace Halvenpike {

class SpawnedLife;

/// What the controller and its zones share: gates and a countdown that lead to a batch of enemies or items.
class Refiller : public PlayerRadius {
public:
    /// The values of `ControlUpdate`.
    static constexpr int Idle = 1;
    static constexpr int CountingDown = 2;

    /// A boss's death sets `MaxSpawn` to 0.
    bool DeactivateGeneratorKillingBoss = false;
    vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
    vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
    Ref<vGroupAI> AIPrefab;
    /// Switches off what lives beyond the radius from the player.
    bool DisableAIOnRadiusDetection = true;
    /// Spawns only while the player is inside the radius; otherwise only while he is outside.
    bool GenerateAIOnRadiusAreaSpawner = false;
    int MaxSpawn = 1;
    bool RandomMaxSpawner = false;
    int minutes = 1;
    int seconds = 0;
    /// The first batch skips the countdown and waits `SecondsFistSpawn` instead.
    bool TimeToFirtSpawn = false;
    /// In frames.
    int SecondsFistSpawn = 100;
    /// Frames from a batch to the next countdown.
    float SecondsToRespawn = 10;
    /// Half the width of the square in which it spawns.
    float AutomaticPositionSpawnRadius = 50;

    /// The living, not counting bosses.
    int spawned = 0;
    /// The running countdown.
    int m = 0;
    int s = 0;
    float respawnTime = 0;
    float DistplayertoRespanw = 0;
    /// A refill is wanted.
    bool ObjectDestroyed = false;
    int ControlUpdate = Idle;
    /// The countdown is ticking.
    bool InitGame = false;
    Vec3 startingPosition;
    int objectsToCreate = 0;
    Vec3 objectPosition;
    /// The rows picked last, and the object made last.
    vFsmAI _ai;
    vLootType _item;
    Ref<Object> _AIInst;
    bool BossGenerate = false;
    /// The cursor of all the picks in turn.
    int aiNoDrop = 0;

    virtual void CreatePool() = 0;
    /// Forgets the dead, and switches the living by their distance from the player.
    virtual void RemoveDeadPooling() = 0;
    virtual void incrementObjectsDestroyed() { ObjectDestroyed = true; }
    void startTimer();
    virtual void spawnObjects();
    /// Spawns one batch. Refusing it because enough are alive leaves the spawner quiet for good.
    virtual void GetPooledObject() = 0;
    virtual void NewPosition();

    vFsmAI PickLootDropFSMAIPrefabs() { return PickByRate(TemplatesOf(AIPrefab)); }
    vFsmAI PickLootDropFSMPooling() { return PickByRate(Made()); }
    vLootType PickLootDropTable();
    int GetMaxIndexPrefabs();
    int GetMaxIndexPooling();
    int GetMaxIndexTable();
    void PickNoFSMAIPrefabs() { _ai = PickInTurn(TemplatesOf(AIPrefab)); }
    void PickNoFSMAIPrefabsPooling() { _ai = PickInTurn(Made()); }

protected:
    /// A countdown never lasts less.
    static constexpr int ShortestCountdown = 5;
    /// How far above its point an object is placed.
    static constexpr float DropHeight = 0.2f;

    /// The objects made so far.
    virtual std::vector<vFsmAI>& Made() = 0;
    /// Gives a new object the component that reports its death.
    virtual void Watch(Object& object, bool isBoss) = 0;
    /// The operation that is called each second of a countdown.
    virtual std::string_view TickName() const = 0;
    virtual void ShowCountdown() {}

    bool IsPooled() const { return UsePoolingsystem == vGenerationSystem::Object_Pooling; }
    void SetRespawnDistance();
    /// Starts the countdown once a refill is wanted, the player is on the right side of the radius, and the frames of
    /// the gates have run out.
    void RunGates();
    void RunGatesAtAnyDistance();
    void Tick();

    void ChooseCount(int bound);
    void FillPool();
    /// Revives `objectsToCreate` from the pool, or copies them from the group or the item table.
    void SpawnBatch(Ref<vGroupAI> group);
    void SpawnBosses(Ref<vGroupAI> group);
    void SpawnBossesOnce();
    void FinishBatch();

    void ForgetTheDead();
    void SwitchByDistance(const Object& player);

    // A pick from an empty list gives an empty row.
    static const std::vector<vFsmAI>& TemplatesOf(Ref<vGroupAI> group);
    static vFsmAI PickByRate(const std::vector<vFsmAI>& rows);
    vFsmAI PickInTurn(const std::vector<vFsmAI>& rows);

    static Vec3 OnNavMesh(Vec3 point);
    /// Logs a designer's mistake, the first time that it is met.
    void Report(std::string_view cause);

private:
    void PassGate(bool isNearEnough);
    void ScheduleTick();
    vFsmAI Pick(const std::vector<vFsmAI>& rows, bool byRate);
    void Revive();
    /// Empty when there is nothing to copy.
    Ref<Object> MakeFresh(Ref<vGroupAI> group);
    vFsmAI PickEnemy(Ref<vGroupAI> group);
    vFsmAI PickItem();

    std::vector<std::string> reported_;
};

}  // namespace Halvenpike
