/*
 * Keeps the counts and herd records that decide whether the spawner may place more. Category
 * totals are compared with the maximum in the database, populations are counted per source object,
 * and herds are found by a numeric id. A herd holds a random value from the shared pool from
 * AddHerd until CloseHerd finds it empty; then the value goes back and the id is free for reuse.
 * Losing a member and ending a pending one both lead to that check.
 */
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

bool EldrithSpawner::CanSpawn(std::string_view spawnCategory) const
{
    // Without a database, or for a category the database does not list, the answer is no, so an
    // unknown name blocks spawning instead of running uncapped.
    if (!Database())
        return false;
    const auto& categories = Database()->spawnCategories;
    const auto category = std::ranges::find(categories, spawnCategory, &SpawnCategoryData::categoryName);
    if (category == categories.end())
        return false;
    const int total = GetTotalSpawns(spawnCategory);
    // With a maximum of 10, a total of 9 still allows one more and a total of 10 refuses.
    if (total >= category->maxSpawns)
        Log::Info("Cannot spawn item in category {}, total = {}, max = {}", spawnCategory, total, category->maxSpawns);
    return total < category->maxSpawns;
}

int EldrithSpawner::GetTotalSpawns(std::string_view spawnCategory) const
{
    // An empty category asks for the sum over all categories instead of a single count.
    if (spawnCategory.empty()) {
        int total = 0;
        for (const auto& [category, count] : _totalSpawns)
            total += count;
        return total;
    }
    const auto found = _totalSpawns.find(spawnCategory);
    return found == _totalSpawns.end() ? 0 : found->second;
}

void EldrithSpawner::IncTotalSpawns(std::string_view spawnCategory)
{
    const auto found = _totalSpawns.find(spawnCategory);
    if (found == _totalSpawns.end())
        _totalSpawns.emplace(spawnCategory, 1);
    else
        ++found->second;
}

void EldrithSpawner::DecTotalSpawns(std::string_view spawnCategory)
{
    const auto found = _totalSpawns.find(spawnCategory);
    if (found == _totalSpawns.end())
        _totalSpawns.emplace(spawnCategory, 0);
    else
        --found->second;
}

void EldrithSpawner::PopulationAdd(Ref<Object> sourceObj)
{
    ++_populations[sourceObj];
}

void EldrithSpawner::PopulationSubtract(Ref<Object> sourceObj)
{
    const auto found = sourceObj ? _populations.find(sourceObj) : _populations.end();
    if (found == _populations.end())
        return;
    const int population = --found->second;
    EldrithGlobal::DebugLogFormat(&Owner(), "   Despawning {}, population = {}", sourceObj->Name(), population);
    // Erasing at zero keeps finished objects out of the map; GetPopulation reads a missing entry
    // as 0.
    if (population <= 0)
        _populations.erase(found);
}

int EldrithSpawner::GetPopulation(Ref<Object> sourceObj) const
{
    const auto found = _populations.find(sourceObj);
    return found == _populations.end() ? 0 : found->second;
}

bool EldrithSpawner::PopulationReached(const SpawnData& spawnData) const
{
    const auto found = _populations.find(spawnData.spawnPrefab);
    return found != _populations.end() && found->second == spawnData.populationCap;
}

// Herds.

std::uint32_t EldrithSpawner::AddHerd(std::uint32_t randomChance)
{
    std::uint32_t herdID = 0;
    if (_herdIDs.empty()) {
        herdID = ++_herdID;
    } else {
        herdID = _herdIDs.back();
        _herdIDs.pop_back();
    }
    // A reused id still has its closed record in the map, so the fields are set afresh here for
    // new and reused ids alike.
    HerdData& herd = _herds[herdID];
    herd.herdID = herdID;
    herd.randomChance = randomChance;
    herd.herdSpawns.clear();
    herd.pendingPlaceholders = 0;
    return herdID;
}

void EldrithSpawner::AddToHerd(Ref<ISpawnable> spawnable, std::uint32_t herdID)
{
    // Id 0 stands for "not in a herd".
    if (herdID == 0)
        return;
    if (const auto herd = _herds.find(herdID); herd != _herds.end())
        herd->second.herdSpawns.push_back(spawnable);
}

void EldrithSpawner::RemoveFromHerd(Ref<ISpawnable> spawnable)
{
    if (spawnable)
        LeaveHerd(spawnable->GetHerdID(), spawnable);
}

void EldrithSpawner::LeaveHerd(std::uint32_t herdID, const Ref<ISpawnable>& spawnable)
{
    const auto herd = _herds.find(herdID);
    if (herd == _herds.end() || !RemoveFirst(herd->second.herdSpawns, spawnable))
        return;
    CloseHerd(herdID);
}

void EldrithSpawner::CloseHerd(std::uint32_t herdID)
{
    const auto herd = _herds.find(herdID);
    // Closed records stay in _herds, so the search of the free list is what stops a second call
    // from returning the value twice and giving one id to two later herds.
    if (herd == _herds.end() || !herd->second.herdSpawns.empty() || herd->second.pendingPlaceholders > 0 ||
        Contains(_herdIDs, herdID))
        return;
    RandomValues().ReturnValue(herd->second.randomChance);
    herd->second.randomChance = 0;
    _herdIDs.push_back(herdID);
}

void EldrithSpawner::EndPendingHerdMember(std::uint32_t herdID)
{
    const auto herd = _herds.find(herdID);
    if (herd == _herds.end() || herd->second.pendingPlaceholders <= 0)
        return;
    --herd->second.pendingPlaceholders;
    CloseHerd(herdID);
}

}  // namespace Quorvath
