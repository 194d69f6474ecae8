#pragma once

#include <string>

#include "platform/content/library.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/spawned/spawnable.h"
#include "spawner/world/eldrith_spawner.h"
#include "support/test_scene.h"

namespace Quorvath {

/// A flat world with the spawner's services in debug mode, a clock with a 24-minute day, biome spawns off, a player far
/// from the origin, and the template "Wolf", which needs no navigation mesh. Areas and waves are the caller's part of
/// the scene.
class SpawnerScene : public TestScene {
public:
    static constexpr const char* Wolf = "templates/wolf";

    SpawnerScene()
    {
        Provide(Wolf, "{name: Wolf, components: {Spawnable: {_requiresNavMesh: false, _despawnDelay: 0.5}}}");
    }

    /// `objects` is the rest of the scene as YAML, `spawner` more fields of the world spawner ("_spawnRate: 5, ..."),
    /// and `areaLists` the database's `areaSpawnData`.
    void LoadWorld(std::string_view objects, std::string_view spawner = "", std::string_view areaLists = "[]")
    {
        Provide("assets/database", std::string(R"(
type: EldrithSpawnerDatabase
timeOfDayData:
  - {timeOfDayName: Anytime, startTime: 0, endTime: 23.99}
  - {timeOfDayName: Never, startTime: 30, endTime: 31}
spawnCategories: [{categoryName: Default, maxSpawns: 50}]
areaSpawnData: )")
                                       .append(areaLists));
        std::string scene = R"(
- {name: Ground, position: [0, -0.5, 0], components: {BoxCollider: {size: [400, 1, 400]}}}
- {name: Global, components: {EldrithGlobal: {_debugMode: true}}}
- {name: Clock, components: {EldrithGameTime: {_dayLengthInMinutes: 24}}}
- {name: Pools, components: {PoolManager_Eldrith: {}}}
- name: Spawner
  components:
    EldrithSpawner: {_EldrithSpawnerDatabase: !asset assets/database, _disableBiomeSpawns: true)";
        if (!spawner.empty())
            scene.append(", ").append(spawner);
        scene.append(R"(}
- {name: Player, tag: Player, position: [150, 1, 150], components: {SphereCollider: {radius: 0.5}}}
)");
        Load(scene.append(objects));
    }

    Ref<Object> Player() const { return At("/Player"); }
    static RandomValuePool& Chances() { return EldrithSpawner::RandomValues(); }

    /// The spawns alive directly below an object, the dying left out.
    std::vector<Ref<Spawnable>> SpawnsBelow(std::string_view path) const
    {
        std::vector<Ref<Spawnable>> spawns;
        for (Object* child : At(path)->Children())
            if (const Ref<Spawnable> spawn = child->Get<Spawnable>(); spawn && child->IsActive() && !spawn->_isDead)
                spawns.push_back(spawn);
        return spawns;
    }

    /// Kills up to `count` of the spawns below an object.
    void KillBelow(std::string_view path, int count = 1000) const
    {
        for (const Ref<Spawnable>& spawn : SpawnsBelow(path))
            if (count-- > 0)
                spawn->OnDeath();
    }
};

}  // namespace Quorvath
