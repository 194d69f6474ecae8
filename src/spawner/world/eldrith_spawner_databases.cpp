/*
 * Registers a database's prefabs with the pool manager and swaps the database that the spawn loop
 * runs on. Registration walks the time-of-day lists of biomes and areas, and follows each entry to
 * its proximity spawns and to its herd members or variants. A switch stops the running loop,
 * settles a half-placed herd, and then starts a fresh loop.
 */
#include "spawner/data/spawner_database.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

void EldrithSpawner::UpdatePoolManager(Ref<EldrithSpawnerDatabase> database)
{
    if (!database || !PoolManager)
        return;
    PoolManager->ClearPoolItems(database, false);
    for (BiomeSpawnData& biome : database->biomeSpawnData)
        RegisterPools(*database, biome.timeOfDaySpawns);
    for (AreaData& area : database->areaSpawnData)
        RegisterPools(*database, area.timeOfDaySpawns);
}

void EldrithSpawner::RegisterPools(EldrithSpawnerDatabase& database, TimeOfDaySpawnsDictionary& lists)
{
    for (auto& [tod, list] : lists) {
        for (const SpawnInfoData& entry : list.spawnInfoData) {
            RegisterEntryPools(database, entry, true);
            if (const std::vector<ProximitySpawnData>* proximity = database.GetProximitySpawns(entry.spawnGuid)) {
                for (const ProximitySpawnData& spawn : *proximity)
                    RegisterEntryPools(database, spawn.spawnInfoData, false);
            }
        }
    }
}

void EldrithSpawner::RegisterEntryPools(EldrithSpawnerDatabase& database, const SpawnInfoData& entry, bool withVariants)
{
    const auto add = [&](const Ref<Object>& template_, const SpawnInfoData& owner) {
        // The cap and the reusable flag come from the owner: a herd member brings its own, while
        // variants share those of their entry.
        PoolManager->AddPoolItem(template_, owner.populationCap, database, owner.reusable, !owner.reusable);
    };
    switch (entry.spawnType) {
    case EldrithSpawnerTypes::SpawnType::Herd:
        if (entry.herd) {
            for (const SpawnInfoData& member : entry.herd->herdPrefabs)
                add(member.prefab, member);
        }
        return;
    case EldrithSpawnerTypes::SpawnType::Variants:
        // Proximity entries pass false because GenerateProximitySpawns places entry.prefab as it
        // stands, whereas SpawnAtPoint picks one of the variants for a biome entry.
        if (withVariants) {
            for (const Ref<Object>& variant : entry.prefabVariants)
                add(variant, entry);
            return;
        }
        break;
    case EldrithSpawnerTypes::SpawnType::Prefab: break;
    }
    add(entry.prefab, entry);
}

void EldrithSpawner::SwitchDatabase(Ref<EldrithSpawnerDatabase> database)
{
    // The loop works with pointers into the current database's entries, so it has to stop before
    // the database is replaced.
    StopRoutine("GenerateSpawns");
    // A herd cut short by the stop gives back what it holds.
    if (const std::uint32_t herdID = std::exchange(formingHerd_, 0); herdID != 0)
        CloseHerd(herdID);
    SetDatabase(database);
    // The new loop waits out the start delay again, and ends right after it if the database is
    // null.
    Start("GenerateSpawns", GenerateSpawns());
}

}  // namespace Quorvath
