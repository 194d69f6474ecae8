/*
 * Fills, lends from and drains a stack of switched-off copies of one template. CreatePool records
 * the parent that GenerateInstance and Release use later. A fetched instance leaves `_pool`
 * entirely and returns to it through Release.
 */
#include "spawner/pools/object_pool.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ObjectPool,
        FIELDS(_prefab, _initialQuantity, _reusable, _growCapacity, _enableNavmeshAgentOnSpawn,
               _hideInstancesInHierarchy, _parentTransform),
        PROPERTY(Prefab, Prefab, SetPrefab), PROPERTY(InitialQuantity, InitialQuantity, SetInitialQuantity),
        PROPERTY(Reusable, Reusable, SetReusable), PROPERTY(GrowCapacity, GrowCapacity, SetGrowCapacity),
        PROPERTY(EnableNavMeshAgentOnSpawn, EnableNavMeshAgentOnSpawn, SetEnableNavMeshAgentOnSpawn),
        PROPERTY(HideInstancesInHierarchy, HideInstancesInHierarchy, SetHideInstancesInHierarchy),
        PROPERTY(ParentTransform, ParentTransform, SetParentTransform),
        OPERATIONS(PoolCount, CreatePool, GenerateInstance, Fetch, Release, DestroyPool));

void ObjectPool::CreatePool(Ref<Object> parent)
{
    _parentTransform = parent;
    for (int count = 0; count < _initialQuantity; ++count) {
        const Ref<Object> instance = GenerateInstance();
        MonitorLock::Hold hold(_poolLock);
        _pool.push_back(instance);
    }
}

Ref<Object> ObjectPool::GenerateInstance()
{
    const Ref<Object> instance = Instantiate(_prefab, _parentTransform);
    instance->SetActive(false);
    return instance;
}

Ref<Object> ObjectPool::Fetch()
{
    MonitorLock::Hold hold(_poolLock);
    // A copy made on demand is not put in `_pool`; it joins when it is released, so the pool can
    // come to hold more than `_initialQuantity`.
    if (_pool.empty())
        return _growCapacity ? GenerateInstance() : nullptr;
    const Ref<Object> instance = _pool.back();
    _pool.pop_back();
    // The entry is popped before this test, so a dead reference is reported once and does not
    // block the ones below it; the caller gets null.
    if (!instance)
        Log::Error("ObjectPool instance is null. Did you call Destroy on your instance rather than despawning?");
    return instance;
}

void ObjectPool::Release(Ref<Object> instance)
{
    instance->SetActive(false);
    MonitorLock::Hold hold(_poolLock);
    instance->SetParent(_parentTransform);
    _pool.push_back(instance);
}

// Destroys the waiting instances; those handed out are not in `_pool` and live on.
void ObjectPool::DestroyPool()
{
    MonitorLock::Hold hold(_poolLock);
    while (!_pool.empty()) {
        DestroyNow(_pool.back());
        _pool.pop_back();
    }
}

}  // namespace Quorvath
