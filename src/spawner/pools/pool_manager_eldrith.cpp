/*
 * Lends out instances from one ObjectPool per template and takes them back. Pools are registered
 * under categories, and OnStart fills them. Spawn fetches an instance, places it, notifies its
 * components and then records it; Despawn checks that record, notifies, unlists and either
 * releases or destroys. `_prefabRef` remembers the template of an instance across its stay in the
 * pool, while the base class's list tells whether it is alive now, and Despawn needs both.
 */
#include "spawner/pools/pool_manager_eldrith.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/data/i_spawn_events.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/priorities.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/object_pool.h"

namespace Quorvath {

REFLECT(PoolManager_Eldrith, BASE(PoolManager), PRIORITY(SpawnerPriority::PoolManager),
        FIELDS(_categories, _objectPools, _poolCategories), OPERATIONS(PrefabOf));

void PoolManager_Eldrith::OnCreate()
{
    // The first manager created stays; a later one removes itself before touching the shared
    // `Instance`.
    if (Instance) {
        Destroy(Ref<PoolManager_Eldrith>(this));
        return;
    }
    Instance = this;
    // Cleared first, because `_categories` is itself a reflected field and may already hold names
    // that the loop would add again.
    _categories.clear();
    for (const auto& [categoryName, pools] : _poolCategories)
        _categories.push_back(categoryName);
}

void PoolManager_Eldrith::OnStart()
{
    for (const auto& [prefab, pool] : _objectPools) {
        if (!prefab) {
            Log::Error(
                "Unable to create an object pool for an item with a missing reference. Did you remove the prefab "
                "from your project?");
            continue;
        }
        Log::Info("Create object pool for {}", prefab->Name());
        // Free instances are parented to the manager's own object, not to the object that carries
        // the pool.
        pool->CreatePool(Owner());
    }
}

Ref<Object> PoolManager_Eldrith::Spawn(Ref<Object> itemPrefab, Vec3 position, Quat rotation,
                                       Ref<Object> parentTransform, float minScale, float maxScale, Vec3 origScale)
{
    if (!itemPrefab)
        return nullptr;
    const Ref<ObjectPool> pool = PoolOf(itemPrefab);
    if (!pool) {
        Log::Error("PoolManager could not spawn {} because it is not in any object pools.", itemPrefab->Name());
        return nullptr;
    }
    const Ref<Object> instance = pool->Fetch();
    if (!instance) {
        Log::Error("PoolManager failed to spawn {} because it could not fetch an instance from any object pools.",
                   itemPrefab->Name());
        return nullptr;
    }

    instance->SetPositionAndRotation(position, rotation);
    // The factor multiplies the template's scale, not the instance's present one, so scales do not
    // build up over reuse. A template scale of 2 with a factor of 0.5 gives 1 on every spawn.
    instance->SetLocalScale(ScaleFactor(minScale, maxScale) * itemPrefab->LocalScale());
    instance->SetParent(parentTransform);
    instance->SetActive(true);
    if (const Ref<ISpawnable> spawnable = instance->GetInChildren<ISpawnable>())
        spawnable->SetOriginalScale(origScale);
    // Sent once the instance is placed, active and has its original scale, so a handler can read
    // all of these. It is not yet listed as alive, so a Despawn called from OnSpawned is refused.
    Tell(*instance, &ISpawnEvents::OnSpawned);

    _prefabRef.insert_or_assign(instance, itemPrefab);
    AddActiveSpawn(itemPrefab, instance);
    // The parent may be a spawn area, which is told of the addition after the instance is listed.
    if (const Ref<SpawnArea> area = parentTransform ? parentTransform->Get<SpawnArea>() : nullptr)
        area->SpawnAdded();
    return instance;
}

bool PoolManager_Eldrith::Despawn(Ref<Object> instance)
{
    if (!instance)
        return false;
    const auto record = _prefabRef.find(instance);
    if (record == _prefabRef.end()) {
        Log::Error("PoolManager could not despawn {} because it was not spawned through PoolManager.",
                   instance->Name());
        return false;
    }
    // A second despawn would put the instance in its pool twice, and hand it out twice.
    if (!IsActiveSpawn(instance)) {
        Log::Error("PoolManager could not despawn {} because it is already back in its pool.", instance->Name());
        return false;
    }

    // Copied before the handlers run: a handler that spawns something can add to `_prefabRef` and
    // make `record` stale.
    const Ref<Object> prefab = record->second;
    Tell(*instance, &ISpawnEvents::OnDespawned);
    RemoveActiveSpawn(prefab, instance);
    const Ref<ObjectPool> pool = PoolOf(prefab);
    if (pool && pool->Reusable()) {
        pool->Release(instance);
    } else {
        // A destroyed instance loses both its template record and its index entry, unlike a pooled
        // one, which keeps them for its next use. This branch also serves an instance whose pool
        // was removed while it was out.
        _prefabRef.erase(instance);
        ForgetSpawn(instance);
        Destroy(instance);
    }
    return true;
}

bool PoolManager_Eldrith::IsInPoolManager(Ref<Object> prefab) const
{
    return static_cast<bool>(PoolOf(prefab));
}

// Registers the pool without filling it, which is OnStart's work; a pool added after that begins
// empty and yields instances only if it may grow. For a template that already has a pool, the size
// and reusability are updated, and `growCapacity` and the category are left as they were.
void PoolManager_Eldrith::AddPoolItem(Ref<Object> prefab, int populationCap, Ref<EldrithSpawnerDatabase> database,
                                      bool reusable, bool growCapacity)
{
    if (!prefab || !database)
        return;
    if (IsInPoolManager(prefab)) {
        UpdatePoolItem(prefab, populationCap, reusable);
        return;
    }
    const Ref<ObjectPool> pool = Object::Create(prefab->Name(), Owner())->Add<ObjectPool>([&](ObjectPool& added) {
        added._prefab = prefab;
        added._initialQuantity = populationCap;
        added._reusable = reusable;
        added._growCapacity = growCapacity;
    });
    _objectPools.insert_or_assign(prefab, pool);
    const std::string categoryName = std::string(EldrithSpawnerTypes::SPAWNER_CATEGORY_PREFIX) + database->name;
    AddCategory(categoryName);
    _poolCategories[categoryName].insert_or_assign(prefab, pool);
}

void PoolManager_Eldrith::UpdatePoolItem(Ref<Object> prefab, int populationCap, bool reusable)
{
    const Ref<ObjectPool> pool = PoolOf(prefab);
    if (!pool)
        return;
    // With a quantity of 5, a cap of 3 leaves 5 and a cap of 8 makes it 8. No instances are made
    // here; the number takes effect when CreatePool runs.
    pool->_initialQuantity = std::max(pool->_initialQuantity, populationCap);
    pool->_reusable = reusable;
}

void PoolManager_Eldrith::ClearPoolItems(Ref<EldrithSpawnerDatabase> database, bool allItems)
{
    if (IsPlaying() || !database)
        return;
    const std::string categoryName = std::string(EldrithSpawnerTypes::SPAWNER_CATEGORY_PREFIX) + database->name;
    // Must come before the dictionaries are changed, since it looks up in them which pool objects
    // to destroy.
    DestroyPoolObjects(categoryName, allItems);
    if (_poolCategories.ContainsKey(categoryName)) {
        for (const auto& [prefab, pool] : _poolCategories[categoryName])
            _objectPools.erase(prefab);
        _poolCategories.erase(categoryName);
    } else if (allItems) {
        _objectPools.clear();
        _poolCategories.clear();
    }
}

void PoolManager_Eldrith::Cleanup()
{
    if (!IsPlaying())
        _objectPools.Cleanup();
}

void PoolManager_Eldrith::AddCategory(std::string_view categoryName)
{
    _poolCategories.try_emplace(std::string(categoryName));
}

// Removes the name from both the category list and the pool dictionary, and succeeds if either
// held it. The pools' entries in `_objectPools` go too, but the pool objects themselves are not
// destroyed here.
bool PoolManager_Eldrith::RemoveCategory(std::string_view categoryName)
{
    const std::string name(categoryName);
    const auto listed = std::ranges::find(_categories, name);
    if (ObjectPoolDictionary* const pools = _poolCategories.Find(name)) {
        // These entries must go while the category still exists, as `pools` points into it.
        for (const auto& [prefab, pool] : *pools)
            _objectPools.erase(prefab);
        _poolCategories.erase(name);
        if (listed != _categories.end())
            _categories.erase(listed);
        return true;
    }
    if (listed == _categories.end())
        return false;
    _categories.erase(listed);
    return true;
}

bool PoolManager_Eldrith::CategoryExists(std::string_view categoryName) const
{
    return std::ranges::find(_categories, categoryName) != _categories.end();
}

Ref<Object> PoolManager_Eldrith::PrefabOf(Ref<Object> instance) const
{
    const auto record = _prefabRef.find(instance);
    return record == _prefabRef.end() ? nullptr : record->second;
}

bool PoolManager_Eldrith::IsPlaying()
{
    return Time::Frame() > 0;
}

Ref<ObjectPool> PoolManager_Eldrith::PoolOf(Ref<Object> prefab) const
{
    const Ref<ObjectPool>* const pool = prefab ? _objectPools.Find(prefab) : nullptr;
    return pool ? *pool : nullptr;
}

float PoolManager_Eldrith::ScaleFactor(float minScale, float maxScale)
{
    // A range of exactly 1 to 1 draws no random number, so unscaled spawns leave the random
    // sequence untouched.
    if (minScale != 1 || maxScale != 1)
        return Random().Range(minScale, maxScale);
    return 1;
}

void PoolManager_Eldrith::Tell(Object& instance, void (ISpawnEvents::*notify)())
{
    // Gathered first, since a component that is told may change the instance.
    const std::size_t first = _told.size();
    Gather(instance);
    const std::size_t end = _told.size();
    for (std::size_t index = first; index < end; ++index) {
        // Reached by index and copied, because a handler that spawns or despawns calls Tell again
        // and may reallocate `_told`. If this call holds entries 0 to 2, the nested one appends
        // from 3 and shrinks the list back to 3 before returning.
        const Ref<ISpawnEvents> events = _told[index];
        if (events)
            ((*events).*notify)();
    }
    _told.resize(first);
}

// Depth first, so an object's components come before those of its children. An inactive child is
// skipped together with everything beneath it.
void PoolManager_Eldrith::Gather(Object& object)
{
    TypeFilter& filter = TypeFilter::For<ISpawnEvents>();
    for (Component* component : object.Components())
        if (const AnyRef events = filter.Match(*component))
            _told.push_back(Ref<ISpawnEvents>::Unchecked(events));
    for (Object* child : object.Children())
        if (child->IsActive())
            Gather(*child);
}

void PoolManager_Eldrith::DestroyPoolObjects(const std::string& categoryName, bool allItems)
{
    const ObjectPoolDictionary* const category = _poolCategories.Find(categoryName);
    // Inactive objects are searched too, so a switched-off pool object is also found.
    for (const Ref<ObjectPool>& pool : Owner().GetAllInChildren<ObjectPool>(Inactive::Include)) {
        const bool inCategory = category && category->ContainsKey(pool->_prefab);
        if (inCategory || (allItems && std::ranges::any_of(_poolCategories, [&pool](const auto& entry) {
                               return entry.second.ContainsKey(pool->_prefab);
                           })))
            DestroyNow(Ref<Object>(pool->Owner()));
    }
}

}  // namespace Quorvath
