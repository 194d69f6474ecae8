/*
 * Keeps the book of live instances, while the pooling operations here do nothing or report failure
 * until a derived class overrides them. The book has two halves that must change together: a list
 * of instances for each template, and an index from instance to its position in that list.
 * AddActiveSpawn and RemoveActiveSpawn update both, and IsActiveSpawn answers from the index
 * alone.
 */
#include "spawner/pools/pool_manager.h"

#include "platform/reflect/reflect.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawner_database.h"

namespace Quorvath {

REFLECT(PoolManager, OPERATIONS(Spawn, Despawn, IsInPoolManager, AddPoolItem, UpdatePoolItem, ClearPoolItems, Cleanup,
                                AnySpawnInRange, AddActiveSpawn, RemoveActiveSpawn, AddCategory, RemoveCategory,
                                CategoryExists, IsActiveSpawn));

Ref<Object> PoolManager::Spawn(Ref<Object> /*itemPrefab*/, Vec3 /*position*/, Quat /*rotation*/,
                               Ref<Object> /*parentTransform*/, float /*minScale*/, float /*maxScale*/,
                               Vec3 /*origScale*/)
{
    return nullptr;
}

bool PoolManager::Despawn(Ref<Object> /*instance*/)
{
    return false;
}

bool PoolManager::IsInPoolManager(Ref<Object> /*prefab*/) const
{
    return false;
}

void PoolManager::AddPoolItem(Ref<Object> /*prefab*/, int /*populationCap*/, Ref<EldrithSpawnerDatabase> /*database*/,
                              bool /*reusable*/, bool /*growCapacity*/)
{}

void PoolManager::UpdatePoolItem(Ref<Object> /*prefab*/, int /*populationCap*/, bool /*reusable*/) {}

void PoolManager::ClearPoolItems(Ref<EldrithSpawnerDatabase> /*database*/, bool /*allItems*/) {}

void PoolManager::Cleanup() {}

bool PoolManager::AnySpawnInRange(Ref<Object> prefab, Vec3 origin, float range) const
{
    const auto spawns = prefab ? _activeSpawns.find(prefab) : _activeSpawns.end();
    if (spawns == _activeSpawns.end())
        return false;
    for (const Ref<Object>& instance : spawns->second) {
        const Ref<ISpawnable> spawnable = instance ? instance->GetInChildren<ISpawnable>() : nullptr;
        // An instance counts when its ISpawnable names this same template, so one without an
        // ISpawnable is passed over even if it is listed. With `origin` at (0, 0, 0) and `range`
        // 5, an instance at (3, 0, 4) is at distance 5 and counts.
        if (spawnable && spawnable->GetSpawnPrefab() == prefab && Distance(instance->Position(), origin) <= range)
            return true;
    }
    return false;
}

void PoolManager::AddActiveSpawn(Ref<Object> prefab, Ref<Object> instance)
{
    if (IsActiveSpawn(instance))
        return;
    std::vector<Ref<Object>>& spawns = _activeSpawns[prefab];
    _activeIndex.insert_or_assign(instance, spawns.size());
    spawns.push_back(instance);
}

void PoolManager::RemoveActiveSpawn(Ref<Object> prefab, Ref<Object> instance)
{
    const auto spawns = _activeSpawns.find(prefab);
    const auto index = _activeIndex.find(instance);
    if (spawns == _activeSpawns.end() || index == _activeIndex.end())
        return;
    std::vector<Ref<Object>>& list = spawns->second;
    const std::size_t position = index->second;
    // `NotListed` is the largest size, so an instance already taken out fails the first test. The
    // second catches an instance that is listed under another template.
    if (position >= list.size() || !(list[position] == instance))
        return;
    // The last instance takes the place of the one that goes, so that the cost does not grow with the count.
    list[position] = list.back();
    _activeIndex[list.back()] = position;
    list.pop_back();
    // Marked last: when the instance is itself the last in the list, the line that moves the last
    // entry has just written its old position back. Removing A from [A, B, C] leaves [C, B], with
    // C at 0 and A at `NotListed`.
    index->second = NotListed;
}

bool PoolManager::IsActiveSpawn(Ref<Object> instance) const
{
    const auto index = _activeIndex.find(instance);
    return index != _activeIndex.end() && index->second != NotListed;
}

void PoolManager::AddCategory(std::string_view /*categoryName*/) {}

bool PoolManager::RemoveCategory(std::string_view /*categoryName*/)
{
    return false;
}

bool PoolManager::CategoryExists(std::string_view /*categoryName*/) const
{
    return false;
}

}  // namespace Quorvath
