#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/ref.h"

namespace Quorvath {

class EldrithSpawnerDatabase;
class Object;

/// Live instances of each template.
using ActiveSpawns = std::map<Ref<Object>, std::vector<Ref<Object>>>;

/// What a pool manager does: hands out instances of templates from their pools, takes them back, and knows which are
/// alive.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    /// Places, scales, parents and switches on a free instance of the template; none when it cannot.
    virtual Ref<Object> Spawn(Ref<Object> itemPrefab, Vec3 position, Quat rotation, Ref<Object> parentTransform,
                              float minScale, float maxScale, Vec3 origScale) = 0;
    /// Takes a live instance back into its pool; anything else is refused with nothing changed.
    virtual bool Despawn(Ref<Object> instance) = 0;
    virtual bool IsInPoolManager(Ref<Object> prefab) const = 0;
    /// Registers a pool for the template in the database's category, or raises its size when it has one.
    virtual void AddPoolItem(Ref<Object> prefab, int populationCap, Ref<EldrithSpawnerDatabase> database,
                             bool reusable = true, bool growCapacity = false) = 0;
    /// Raises the pool's initial quantity, never lowers it, and sets whether it is reusable.
    virtual void UpdatePoolItem(Ref<Object> prefab, int populationCap, bool reusable = true) = 0;
    /// For the authoring tools only: removes the database's pools, or every pool.
    virtual void ClearPoolItems(Ref<EldrithSpawnerDatabase> database, bool allItems = false) = 0;
    /// For the authoring tools only: forgets pools whose template is gone.
    virtual void Cleanup() = 0;
    /// Whether a live instance of the template lies within `range` of `origin`, both ends included.
    virtual bool AnySpawnInRange(Ref<Object> prefab, Vec3 origin, float range) const = 0;
    virtual void AddActiveSpawn(Ref<Object> prefab, Ref<Object> instance) = 0;
    virtual void RemoveActiveSpawn(Ref<Object> prefab, Ref<Object> instance) = 0;
    virtual const ActiveSpawns& GetActiveSpawns() const = 0;
    virtual void AddCategory(std::string_view categoryName) = 0;
    virtual bool RemoveCategory(std::string_view categoryName) = 0;
    virtual bool CategoryExists(std::string_view categoryName) const = 0;
};

}  // namespace Quorvath
