#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/scene/component.h"
#include "spawner/pools/i_pool_manager.h"

namespace Quorvath {

/// The base of the scene's pool manager: it fixes the operations, keeps the live instances of each template, and
/// pools nothing itself.
class PoolManager : public Component, public IPoolManager {
public:
    Ref<Object> Spawn(Ref<Object> itemPrefab, Vec3 position, Quat rotation, Ref<Object> parentTransform, float minScale,
                      float maxScale, Vec3 origScale) override;
    bool Despawn(Ref<Object> instance) override;
    bool IsInPoolManager(Ref<Object> prefab) const override;
    void AddPoolItem(Ref<Object> prefab, int populationCap, Ref<EldrithSpawnerDatabase> database, bool reusable = true,
                     bool growCapacity = false) override;
    void UpdatePoolItem(Ref<Object> prefab, int populationCap, bool reusable = true) override;
    void ClearPoolItems(Ref<EldrithSpawnerDatabase> database, bool allItems = false) override;
    void Cleanup() override;
    bool AnySpawnInRange(Ref<Object> prefab, Vec3 origin, float range) const override;
    /// An instance already listed is not listed again.
    void AddActiveSpawn(Ref<Object> prefab, Ref<Object> instance) override;
    void RemoveActiveSpawn(Ref<Object> prefab, Ref<Object> instance) override;
    const ActiveSpawns& GetActiveSpawns() const override { return _activeSpawns; }
    void AddCategory(std::string_view categoryName) override;
    bool RemoveCategory(std::string_view categoryName) override;
    bool CategoryExists(std::string_view categoryName) const override;

    /// Whether the instance is listed as alive.
    bool IsActiveSpawn(Ref<Object> instance) const;

protected:
    /// Drops what is known of an instance that is destroyed.
    void ForgetSpawn(Ref<Object> instance) { _activeIndex.erase(instance); }

private:
    static constexpr std::size_t NotListed = SIZE_MAX;

    ActiveSpawns _activeSpawns;
    /// Where each live instance stands in its template's list, so that taking one out costs the same however many
    /// are alive; `NotListed` for one that was. Entries stay, so that a cycle of spawn and despawn allocates nothing.
    std::unordered_map<Ref<Object>, std::size_t> _activeIndex;
};

}  // namespace Quorvath
