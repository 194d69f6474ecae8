#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/library.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawn_info_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/world/eldrith_spawner.h"
#include "support/test_scene.h"

namespace Quorvath {

/// A flat town around a player at the origin: ground, a clock at noon, a pool manager, the world spawner on
/// "Eldrith Spawner" with the biome "City", and the templates "Walker" (a spawnable that needs no navigation mesh),
/// "Sleeper" (one that does), "Statue" (no spawnable at all) and "Owl" (like the walker), each with a pool of 10 in the
/// database "city" unless another database is given.
struct Town {
    /// Categories Default (10) and Animals (5); every template listed under "Anytime" in the city.
    static constexpr std::string_view Database = R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Anytime, startTime: 0, endTime: 23.99}]
spawnCategories: [{categoryName: Default, maxSpawns: 10}, {categoryName: Animals, maxSpawns: 5}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Anytime]
      values:
        - spawnInfoData:
            - {prefab: !asset templates/walker, populationCap: 10, probability: 0}
            - {prefab: !asset templates/sleeper, populationCap: 10, probability: 0}
            - {prefab: !asset templates/statue, populationCap: 10, probability: 0}
)";

    TestScene scene;
    Ref<EldrithSpawner> spawner;
    Ref<PoolManager_Eldrith> pools;
    Ref<EldrithSpawnerDatabase> database;
    Ref<Object> walker;
    Ref<Object> sleeper;
    Ref<Object> statue;
    Ref<Object> owl;

    /// How a town differs from the usual one.
    struct Setup {
        /// Written into the spawner's component.
        std::string_view spawnerFields = "_delaySpawnsOnStart: 100000";
        /// Objects beside the town's own.
        std::string_view objects = "";
        std::string_view database = Database;
        /// Further templates and assets by path.
        std::vector<std::pair<std::string, std::string>> provided = {};
        bool clock = true;
    };

    explicit Town(std::string_view spawnerFields = "_delaySpawnsOnStart: 100000", std::string_view objects = "",
                  std::string_view databaseYaml = Database)
        : Town(Setup{spawnerFields, objects, databaseYaml})
    {}

    explicit Town(const Setup& setup)
    {
        scene.Provide("templates/walker", "{name: Walker, components: {Spawnable: {_requiresNavMesh: false}}}");
        scene.Provide("templates/sleeper", "{name: Sleeper, components: {Spawnable: {_requiresNavMesh: true}}}");
        scene.Provide("templates/statue", "{name: Statue}");
        scene.Provide("templates/owl", "{name: Owl, components: {Spawnable: {_requiresNavMesh: false}}}");
        scene.Provide("resources/SpawnPlaceholder", "{name: Placeholder, components: {SpawnPlaceholder: {}}}");
        scene.Provide("assets/city", setup.database);
        for (const auto& [path, yaml] : setup.provided)
            scene.Provide(path, yaml);
        scene.Load(fmt::format(R"(
- {{name: Ground, position: [0, -0.5, 0], components: {{BoxCollider: {{size: [1000, 1, 1000]}}}}}}
- {{name: Player, tag: Player}}
{}
- {{name: Pools, components: {{PoolManager_Eldrith: {{}}}}}}
- {{name: City, components: {{BiomeTerrain: {{_biomeName: City}}}}}}
- name: Eldrith Spawner
  components:
    EldrithSpawner: {{_EldrithSpawnerDatabase: !asset assets/city, _biomes: [/City], {}}}
{}
)",
                               setup.clock ? "- {name: Clock, components: {EldrithGameTime: {}}}" : "",
                               setup.spawnerFields, setup.objects));
        scene.TakeErrors("no weather system");
        if (!setup.clock)
            scene.TakeErrors("There is no time/sky object in the scene.");
        scene.RunFrames(1);
        spawner = EldrithSpawner::Instance;
        pools = scene.At<PoolManager_Eldrith>("/Pools");
        database = LoadAsset<EldrithSpawnerDatabase>("assets/city");
        walker = LoadAsset<Object>("templates/walker");
        sleeper = LoadAsset<Object>("templates/sleeper");
        statue = LoadAsset<Object>("templates/statue");
        owl = LoadAsset<Object>("templates/owl");
    }

    static RandomValuePool& Chances() { return EldrithSpawner::RandomValues(); }

    /// Takes a value from the chance pool, as a spawner does before it asks for a spawn.
    static std::uint32_t TakeChance()
    {
        std::uint32_t value = 0;
        EXPECT_TRUE(Chances().FindValue(100, value));
        return value;
    }

    static SpawnData Request(Ref<Object> template_, Vec3 position = {20, 0, 0}, std::uint32_t chance = 0,
                             std::string category = "Default")
    {
        SpawnData request;
        request.spawnPrefab = template_;
        request.spawnCategory = std::move(category);
        request.spawnPos = position;
        request.populationCap = 10;
        request.timeOfDay = "Anytime";
        request.randomChance = chance;
        return request;
    }

    static SpawnInfoData Entry(Ref<Object> template_, std::uint32_t chance = 0)
    {
        SpawnInfoData entry;
        entry.prefab = template_;
        entry.populationCap = 10;
        entry.randomChance = chance;
        return entry;
    }

    /// The live instances of a template.
    std::vector<Ref<Object>> Live(const Ref<Object>& template_) const
    {
        const auto& active = pools->GetActiveSpawns();
        const auto found = active.find(template_);
        return found == active.end() ? std::vector<Ref<Object>>() : found->second;
    }

    /// Passes an entry through the rules at a point, as the world loop does.
    bool Validate(SpawnInfoData& entry, Vec3 position = {20, 0, 0}, bool isAreaSpawn = false)
    {
        return spawner->ValidateSpawnRules(entry, position, "Anytime", false, 0, 1000, 0, 50, isAreaSpawn);
    }
};

}  // namespace Quorvath
