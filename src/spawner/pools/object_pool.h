#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "spawner/world/monitor_lock.h"

namespace Quorvath {

/// The free instances of one template, switched off and waiting under the pool manager; last in, first out.
class ObjectPool : public Component {
public:
    Ref<Object> _prefab;
    /// Instances made when the pool is filled.
    int _initialQuantity = 5;
    /// Despawned instances come back; otherwise they are destroyed.
    bool _reusable = true;
    /// An empty pool makes a new instance on demand.
    bool _growCapacity = false;
    /// Kept for the authoring tools; nothing reads it.
    bool _enableNavmeshAgentOnSpawn = true;
    /// Kept for the authoring tools; the running game shows no hierarchy to hide instances from.
    bool _hideInstancesInHierarchy = false;
    /// The parent of free instances.
    Ref<Object> _parentTransform;

    Ref<Object> Prefab() const { return _prefab; }
    void SetPrefab(Ref<Object> prefab) { _prefab = prefab; }
    int InitialQuantity() const { return _initialQuantity; }
    void SetInitialQuantity(int quantity) { _initialQuantity = quantity; }
    bool Reusable() const { return _reusable; }
    void SetReusable(bool reusable) { _reusable = reusable; }
    bool GrowCapacity() const { return _growCapacity; }
    void SetGrowCapacity(bool grow) { _growCapacity = grow; }
    bool EnableNavMeshAgentOnSpawn() const { return _enableNavmeshAgentOnSpawn; }
    void SetEnableNavMeshAgentOnSpawn(bool enable) { _enableNavmeshAgentOnSpawn = enable; }
    bool HideInstancesInHierarchy() const { return _hideInstancesInHierarchy; }
    void SetHideInstancesInHierarchy(bool hide) { _hideInstancesInHierarchy = hide; }
    Ref<Object> ParentTransform() const { return _parentTransform; }
    void SetParentTransform(Ref<Object> parent) { _parentTransform = parent; }
    /// Free instances.
    int PoolCount() const { return static_cast<int>(_pool.size()); }

    /// Makes `_initialQuantity` free instances under `parent`.
    void CreatePool(Ref<Object> parent);
    /// A new, switched-off copy of the template under the pool's parent.
    Ref<Object> GenerateInstance();
    /// The most recently freed instance, a new one when the pool may grow, or none.
    Ref<Object> Fetch();
    /// Switches the instance off and keeps it. The pool manager lets only live instances come back.
    void Release(Ref<Object> instance);
    void DestroyPool();

private:
    std::vector<Ref<Object>> _pool;
    MonitorLock _poolLock;
};

}  // namespace Quorvath
