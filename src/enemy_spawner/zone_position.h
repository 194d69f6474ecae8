#pragma once

#include "enemy_spawner/refiller.h"

namespace Halvenpike {

/// One zone of a controller: a small spawner of its own, which refills when all of its enemies are dead.
class vZonePosition : public Refiller {
public:
    Ref<vSpawnerSettings> AISpawner;
    /// The controller's object.
    Ref<Object> Pool;
    std::vector<vFsmAI> PoolingSpawnedListZone;

    /// Once, after the controller has set the fields.
    void InitZone();
    void CreatePool() override;
    void RemoveDeadPooling() override;
    void UpdateTimerZone() { Tick(); }
    void GetPooledObject() override;

    void OnFrame() override;

private:
    vSpawnerSettings& Controller() override { return *AISpawner; }
    std::vector<vFsmAI>& Made() override { return PoolingSpawnedListZone; }
    void Watch(Object& object, bool isBoss) override;
    std::string_view TickName() const override { return "UpdateTimerZone"; }
};

}  // namespace Halvenpike
