#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "spawner/data/dictionaries.h"
#include "spawner/pools/pool_manager.h"

namespace Quorvath {

class ISpawnEvents;
class ObjectPool;

/// The scene's pool manager: one pool a template, grouped in categories named after the databases that registered
/// them. It hands out instances, tells their components, and takes back only instances that it handed out and that
/// are alive.
class PoolManager_Eldrith : public PoolManager {
public:
    /// The scene's manager; empty when there is none.
    static inline Ref<PoolManager_Eldrith> Instance;

    /// Rebuilt from the pool categories when the manager is created.
    std::vector<std::string> _categories;
    ObjectPoolDictionary _objectPools;
    PoolCategoryDictionary _poolCategories;

    const std::vector<std::string>& Categories() const { return _categories; }
    const ObjectPoolDictionary& ObjectPools() const { return _objectPools; }
    const PoolCategoryDictionary& PoolCategories() const { return _poolCategories; }

    void OnCreate() override;
    /// Fills every registered pool.
    void OnStart() override;

    Ref<Object> Spawn(Ref<Object> itemPrefab, Vec3 position, Quat rotation, Ref<Object> parentTransform, float minScale,
                      float maxScale, Vec3 origScale) override;
    bool Despawn(Ref<Object> instance) override;
    bool IsInPoolManager(Ref<Object> prefab) const override;
    void AddPoolItem(Ref<Object> prefab, int populationCap, Ref<EldrithSpawnerDatabase> database, bool reusable = true,
                     bool growCapacity = false) override;
    void UpdatePoolItem(Ref<Object> prefab, int populationCap, bool reusable = true) override;
    void ClearPoolItems(Ref<EldrithSpawnerDatabase> database, bool allItems = false) override;
    void Cleanup() override;
    void AddCategory(std::string_view categoryName) override;
    bool RemoveCategory(std::string_view categoryName) override;
    bool CategoryExists(std::string_view categoryName) const override;

    /// The template that the instance was handed out for; none when the manager never handed it out.
    Ref<Object> PrefabOf(Ref<Object> instance) const;

private:
    /// Which template each instance handed out came from. An instance keeps its record while it waits in the pool.
    std::unordered_map<Ref<Object>, Ref<Object>> _prefabRef;
    /// Those told at present, nested calls above their callers', kept so that telling allocates nothing.
    std::vector<Ref<ISpawnEvents>> _told;
    /// The game runs from its first frame; before it, the authoring tools may still shape the pools.
    static bool IsPlaying();

    Ref<ObjectPool> PoolOf(Ref<Object> prefab) const;
    static float ScaleFactor(float minScale, float maxScale);
    /// Calls `notify` on every component of the instance and of its active children that takes the notifications.
    void Tell(Object& instance, void (ISpawnEvents::*notify)());
    void Gather(Object& object);
    /// Destroys the pool objects whose template is in the category, or in any category.
    void DestroyPoolObjects(const std::string& categoryName, bool allItems);
};

}  // namespace Quorvath
