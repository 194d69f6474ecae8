/*
 * Carries a spawn request from its acceptance to the moment its instance leaves the world, and
 * keeps the counters balanced on the way. TrySpawn either spawns at once or sets down a
 * placeholder that reserves population until it turns into its object through Spawn. PlaceInstance
 * checks the limits, validates the position, takes an instance from the pool and has Count record
 * in _liveSpawns what was counted. Despawn reads that record to undo the same counts, and
 * ReleasePlaceholder gives back the reservation of a placeholder that was never used. A change to
 * one side of these pairs needs the matching change on the other.
 */
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawn_info_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

// Every chance value that a spawn takes goes back exactly once: at the refusal that ends its road, or when its instance
// (or the last member of its herd) leaves the world. A herd member holds no value of its own.

namespace Quorvath {
namespace {

constexpr float FullTurn = 360;

Ref<ISpawnable> FindSpawnable(const Object& object)
{
    return object.GetInChildren<ISpawnable>(Inactive::Include);
}

std::string_view NameOf(const Ref<Object>& template_)
{
    return template_ ? std::string_view(template_->Name()) : std::string_view("<null>");
}

}  // namespace

// With the field of view rule in force, the returned object is the placeholder's and not an
// instance of the requested prefab. IsLive is false for it, since only Count fills _liveSpawns.
Ref<Object> EldrithSpawner::TrySpawn(const SpawnData& spawnData)
{
    if (!_spawnOutsidePlayerFOV || spawnData.ignorePlayerFOV)
        return Spawn(spawnData, false, true, true);
    return SpawnPlaceholder(spawnData);
}

Ref<Object> EldrithSpawner::Spawn(const SpawnData& spawnData, bool /*manualSpawn*/, bool randomRotation,
                                  bool validatePosition)
{
    // The hold has to be taken before the instance is placed, because it tells Count whether the
    // population was already added. It also marks the placeholder as consumed, so that its release
    // later gives nothing back.
    const bool viaPlaceholder = TakePlaceholderHold(spawnData);
    const Ref<Object> instance = PlaceInstance(spawnData, randomRotation, validatePosition, viaPlaceholder);
    // SpawnPlaceholder added this population when it set the placeholder down. A failed placement
    // leaves no instance whose Despawn could subtract it, so it is undone here. The chance value
    // needs no such step, as PlaceInstance returns it on its refusals.
    if (!instance && viaPlaceholder)
        PopulationSubtract(spawnData.spawnPrefab);
    // The pending count is lowered after PlaceInstance has called AddToHerd, so a successful
    // member has joined its herd before it stops being pending. A failed one stops being pending
    // here too.
    if (viaPlaceholder && spawnData.herdID != 0)
        EndPendingHerdMember(spawnData.herdID);
    return instance;
}

Ref<Object> EldrithSpawner::PlaceInstance(const SpawnData& spawnData, bool randomRotation, bool validatePosition,
                                          bool viaPlaceholder)
{
    const std::string_view category =
        spawnData.spawnCategory.empty() ? EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME : spawnData.spawnCategory;

    // ignoreTotalSpawns lifts only the overall limit, and the category must still have room. With
    // _maxSpawns at 50 and 50 counted, such a request still goes on to CanSpawn, while an ordinary
    // one ends here. This refusal returns the chance value without a log entry.
    if ((GetTotalSpawns("") == _maxSpawns && !spawnData.ignoreTotalSpawns) || !CanSpawn(category)) {
        ReturnChance(spawnData.randomChance, spawnData.herdID);
        return {};
    }
    const Ref<SpawnArea> area = GetSpawnAreaByGuid(spawnData.spawnAreaGuid);
    if (area && area->TotalSpawned() == area->_maxSpawns) {
        FailSpawn(spawnData, "spawn area spawn max reached.");
        return {};
    }
    const Ref<WaveSpawner> waves = GetWaveSpawnerByGuid(spawnData.waveSpawnerGuid);
    // An area takes precedence over a wave spawner as the parent. With neither, the instance is
    // handed to the pool with a null parent.
    const Ref<Object> parent = area ? Ref<Object>(area->Owner()) : waves ? Ref<Object>(waves->Owner()) : nullptr;

    Vec3 position = spawnData.spawnPos;
    if (validatePosition) {
        bool isValid = false;
        position = ValidateSpawnPos(spawnData, isValid);
        if (!isValid) {
            FailSpawn(spawnData, "invalid navmesh position.");
            return {};
        }
    }
    Quat rotation = spawnData.spawnRot;
    // An identity rotation is read as "none requested" and may be replaced by a random turn about
    // the world's up axis. A request that really wants identity must therefore pass randomRotation
    // as false. In 2D the requested rotation is always kept.
    if (_spawnMode != SpawnMode::SpawnIn2D && randomRotation && spawnData.spawnRot == quatIdentity)
        rotation = glm::angleAxis(Radians(Random().Range(0.0f, FullTurn)), WorldUp);

    const Ref<Object> instance = TakeFromPool(spawnData, position, rotation, parent);
    // TakeFromPool has already called FailSpawn, so another call here would return the same chance
    // value twice.
    if (!instance)
        return {};
    const Ref<ISpawnable> spawnable = FindSpawnable(*instance);
    // Nothing has been counted yet at this point, so returning the chance value and giving the
    // instance back to its pool undoes the whole request.
    if (!spawnable) {
        FailSpawn(spawnData, "no ISpawnable interface.");
        PoolManager->Despawn(instance);
        return {};
    }

    WriteSpawnContext(*spawnable, spawnData, category);
    Count(instance, spawnData, category, area, waves, viaPlaceholder);
    LogPlaced(spawnData, *instance);
    // The new instance is already in the totals and in _liveSpawns when its proximity spawns are
    // generated. They are placed around the validated position, which can differ from the
    // requested one.
    if (Database())
        GenerateProximitySpawns(Database()->GetProximitySpawns(spawnData.spawnGuid), spawnData.timeOfDay, position);
    AddToHerd(spawnable, spawnData.herdID);
    return instance;
}

Ref<Object> EldrithSpawner::TakeFromPool(const SpawnData& spawnData, Vec3 position, Quat rotation,
                                         const Ref<Object>& parent)
{
    // From the template itself: a request made by hand, not by the world loop, carries no scale of its own.
    const Vec3 originalScale = spawnData.spawnPrefab ? spawnData.spawnPrefab->LocalScale() : Vec3(1, 1, 1);
    const Ref<Object> instance = PoolManager ? PoolManager->Spawn(spawnData.spawnPrefab, position, rotation, parent,
                                                                  spawnData.minScale, spawnData.maxScale, originalScale)
                                             : Ref<Object>();
    // A missing pool manager and a pool that yields nothing both end here, and both return the
    // chance value through FailSpawn. The two error lines are written whether or not debug logging
    // is on.
    if (!instance) {
        Log::Error("Failed to spawn {} from PoolManager, totalSpawns = {}, maxspawns = {}",
                   NameOf(spawnData.spawnPrefab), GetTotalSpawns(""), _maxSpawns);
        Log::Error("   current population = {}, population cap = {}", GetPopulation(spawnData.spawnPrefab),
                   spawnData.populationCap);
        FailSpawn(spawnData, "could not fetch instance from PoolManager.");
    }
    return instance;
}

void EldrithSpawner::LogPlaced(const SpawnData& spawnData, const Object& instance) const
{
    if (!EldrithGlobal::IsLogging())
        return;
    if (_populations.contains(spawnData.spawnPrefab))
        EldrithGlobal::DebugLogFormat(&Owner(), "   Spawning {}, population = {}", instance.Name(),
                                      GetPopulation(spawnData.spawnPrefab));
    else
        EldrithGlobal::DebugLogFormat(&Owner(), "   Spawning {}, population not yet known.", instance.Name());
}

void EldrithSpawner::WriteSpawnContext(ISpawnable& spawnable, const SpawnData& spawnData,
                                       std::string_view category) const
{
    spawnable.SetSpawnedBy(EldrithSpawnerTypes::SpawnedBy::EldrithSpawner);
    spawnable.SetSpawnPrefab(spawnData.spawnPrefab);
    spawnable.SetTimeOfDaySpawned(spawnData.timeOfDay);
    spawnable.SetSpawnCategory(std::string(category));
    spawnable.SetWeatherRules(spawnData.weatherRules);
    spawnable.SetSeasonRules(spawnData.seasonRules);
    spawnable.SetSpawnArea(spawnData.spawnAreaGuid);
    spawnable.SetWaveSpawner(spawnData.waveSpawnerGuid, spawnData.waveItemGuid);
    // Both field of view flags need the spawner's own switch, and a request with ignorePlayerFOV
    // clears both. If the switch is on and the request opts out, the instance gets false for each.
    spawnable.SetSpawnOutsidePlayerFOV(_spawnOutsidePlayerFOV && !spawnData.ignorePlayerFOV);
    spawnable.SetDespawnOutsidePlayerFOV(_despawnOutsidePlayerFOV && !spawnData.ignorePlayerFOV);
    spawnable.SetRandomChance(spawnData.randomChance);
    spawnable.SetHerdID(spawnData.herdID);
    // The flag is only ever raised here. A request without markPersistent leaves whatever the
    // instance already has.
    if (spawnData.markPersistent)
        spawnable.SetIsPersistent(true);
    spawnable.SetIgnoreTotalSpawns(spawnData.ignoreTotalSpawns);
}

void EldrithSpawner::Count(const Ref<Object>& instance, const SpawnData& spawnData, std::string_view category,
                           const Ref<SpawnArea>& area, const Ref<WaveSpawner>& waves, bool viaPlaceholder)
{
    if (area)
        area->IncSpawnTotal();
    if (waves)
        waves->IncSpawnTotal(spawnData.waveItemGuid);
    // A placeholder counted its population when it was placed.
    if (!viaPlaceholder)
        PopulationAdd(spawnData.spawnPrefab);
    if (!spawnData.ignoreTotalSpawns)
        IncTotalSpawns(category);
    // The record keeps what was counted, not what the request would count now. Uncount can then
    // reverse it even after the request is gone. The same object can come back from the pool for a
    // later request, and its entry then describes the newest one.
    _liveSpawns.insert_or_assign(instance, LiveSpawn{spawnData.spawnPrefab, std::string(category),
                                                     spawnData.spawnAreaGuid, spawnData.randomChance, spawnData.herdID,
                                                     !spawnData.ignoreTotalSpawns, static_cast<bool>(area)});
}

void EldrithSpawner::Despawn(Ref<Object> spawn)
{
    if (!spawn)
        return;
    const Ref<ISpawnable> spawnable = FindSpawnable(*spawn);
    if (!spawnable) {
        // A pooled instance without a spawnable counted nothing, and goes back to its pool; anything else is left be.
        if (PoolManager && PoolManager->IsActiveSpawn(spawn))
            PoolManager->Despawn(spawn);
        return;
    }
    const auto found = _liveSpawns.find(spawn);
    if (found == _liveSpawns.end()) {
        // What the spawner never counted, or has already uncounted, it leaves to the pool manager, which takes back
        // a live instance of another service and refuses, with its error, anything else.
        if (PoolManager)
            PoolManager->Despawn(spawn);
        return;
    }
    const LiveSpawn live = std::move(found->second);
    // The record is moved out and erased before any counter changes. A second Despawn of the same
    // object then finds no entry and cannot subtract twice.
    _liveSpawns.erase(found);
    Uncount(live);
    // A herd member has no value of its own to return, so its departure goes through LeaveHerd.
    // The other branch passes herd 0 because ReturnChance does nothing for any other herd.
    if (live.herdID != 0)
        LeaveHerd(live.herdID, spawnable);
    else
        ReturnChance(live.randomChance, 0);
    if (PoolManager)
        PoolManager->Despawn(spawn);
}

void EldrithSpawner::Uncount(const LiveSpawn& live)
{
    if (live.countedInArea) {
        // The area is looked up again by its guid. If it no longer exists, only its own count is
        // skipped, and the population and totals are still reduced.
        if (const Ref<SpawnArea> area = GetSpawnAreaByGuid(live.spawnAreaGuid))
            area->DecSpawnTotal();
    }
    PopulationSubtract(live.template_);
    if (live.countedInTotal)
        DecTotalSpawns(live.category);
}

// True from the moment Count has recorded the instance until Despawn erases it. An object that is
// active in the pool for another service is not live in this sense.
bool EldrithSpawner::IsLive(Ref<Object> instance) const
{
    return _liveSpawns.contains(instance);
}

void EldrithSpawner::FailSpawn(const SpawnInfoData& spawnInfoData, std::string_view failureText)
{
    EldrithGlobal::DebugLogFormat(&Owner(), "Failed to spawn {} {}", NameOf(spawnInfoData.prefab), failureText);
    ReturnChance(spawnInfoData.randomChance, spawnInfoData.herdID);
}

void EldrithSpawner::FailSpawn(const SpawnData& spawnData, std::string_view failureText)
{
    EldrithGlobal::DebugLogFormat(&Owner(), "Failed to spawn {} {}", NameOf(spawnData.spawnPrefab), failureText);
    ReturnChance(spawnData.randomChance, spawnData.herdID);
}

void EldrithSpawner::ReturnChance(std::uint32_t randomChance, std::uint32_t herdID)
{
    // Callers pass the herd along and need not test it themselves. Value 37 with herd 0 goes back
    // to the pool, while value 37 with herd 5 is left alone, since the other members still share
    // it.
    if (herdID == 0)
        RandomValues().ReturnValue(randomChance);
}

// Placeholders.

Ref<Quorvath::SpawnPlaceholder> EldrithSpawner::CreatePlaceholder()
{
    if (!_spawnPlaceholderPrefab) {
        Log::ErrorOnce("EldrithSpawner Error: There is no SpawnPlaceholder resource.");
        return {};
    }
    const Ref<Object> copy = Instantiate(_spawnPlaceholderPrefab, Owner());
    copy->SetActive(false);
    const Ref<Quorvath::SpawnPlaceholder> placeholder = copy->Get<Quorvath::SpawnPlaceholder>();
    if (!placeholder) {
        Log::ErrorOnce("EldrithSpawner Error: The SpawnPlaceholder resource has no SpawnPlaceholder component.");
        // Without this the inactive copy would stay under the spawner with nothing referring to
        // it.
        Destroy(Ref<Entity>(copy));
        return {};
    }
    placeholder->ResetToDefault();
    return placeholder;
}

// Reuses a released placeholder if there is one and creates one otherwise. The population and the
// herd's pending count rise now, before the real object exists, so that limits checked in the
// meantime already include it. A request that gets no placeholder returns null with nothing
// reserved.
Ref<Object> EldrithSpawner::SpawnPlaceholder(const SpawnData& spawnData)
{
    Ref<Quorvath::SpawnPlaceholder> placeholder;
    {
        const MonitorLock::Hold hold(_spawnPlaceholdersLock);
        if (_spawnPlaceholders.empty()) {
            placeholder = CreatePlaceholder();
        } else {
            placeholder = _spawnPlaceholders.back();
            _spawnPlaceholders.pop_back();
        }
    }
    if (!placeholder) {
        // The request ends here, so its value goes back with it.
        ReturnChance(spawnData.randomChance, spawnData.herdID);
        return {};
    }
    PopulationAdd(spawnData.spawnPrefab);
    if (spawnData.herdID != 0) {
        if (const auto herd = _herds.find(spawnData.herdID); herd != _herds.end())
            ++herd->second.pendingPlaceholders;
    }
    // This entry is what TakePlaceholderHold and ReleasePlaceholder search for. Without it the
    // reservation could be neither taken over nor given back.
    _heldPlaceholders.push_back({placeholder, spawnData.spawnPrefab, spawnData.randomChance, spawnData.herdID});

    Object& object = placeholder->Owner();
    placeholder->SetSpawnData(spawnData);
    const Quat rotation = spawnData.spawnRot == quatIdentity
                              ? glm::angleAxis(Radians(Random().Range(0.0f, FullTurn)), WorldUp)
                              : spawnData.spawnRot;
    object.SetPositionAndRotation(spawnData.spawnPos, rotation);
    if (const Ref<SpawnArea> area = GetSpawnAreaByGuid(spawnData.spawnAreaGuid))
        object.SetParent(area->Owner());
    // The object is activated last, when it already holds its request, position and parent.
    object.SetActive(true);
    placeholder->SetEnabled(true);
    return object;
}

void EldrithSpawner::ReleasePlaceholder(Ref<Quorvath::SpawnPlaceholder> placeHolder)
{
    if (!placeHolder)
        return;
    const MonitorLock::Hold hold(_spawnPlaceholdersLock);
    const auto held = std::ranges::find(_heldPlaceholders, placeHolder, &HeldPlaceholder::placeholder);
    if (held != _heldPlaceholders.end()) {
        // Copied because erasing the entry ends the life of what the iterator points to, while the
        // values are still needed below.
        const HeldPlaceholder dropped = *held;
        _heldPlaceholders.erase(held);
        // A placeholder that never turned into its object gives back what it held for it.
        if (!dropped.consumed) {
            PopulationSubtract(dropped.template_);
            ReturnChance(dropped.randomChance, dropped.herdID);
            if (dropped.herdID != 0)
                EndPendingHerdMember(dropped.herdID);
        }
    }
    placeHolder->ResetToDefault();
    Object& object = placeHolder->Owner();
    object.SetParent(Owner());
    placeHolder->SetEnabled(false);
    object.SetActive(false);
    // Releasing the same placeholder twice must not list it twice, or two later requests would be
    // given the same object. The second release also finds no held entry, so nothing is returned
    // again.
    if (!Contains(_spawnPlaceholders, placeHolder))
        _spawnPlaceholders.push_back(placeHolder);
}

// Finds the reservation that belongs to this request, matching on template, chance value and exact
// position. The position must therefore reach Spawn unchanged, as even a tiny shift makes the
// request count as a direct one. A consumed entry is passed over, so one placeholder vouches for
// at most one spawn.
bool EldrithSpawner::TakePlaceholderHold(const SpawnData& spawnData)
{
    // Only the placeholder that is turning into its object right now asks for this request.
    for (HeldPlaceholder& held : _heldPlaceholders) {
        const Ref<Quorvath::SpawnPlaceholder>& placeholder = held.placeholder;
        if (held.consumed || !placeholder || !placeholder->Spawned() || held.template_ != spawnData.spawnPrefab)
            continue;
        const auto& request = placeholder->SpawnData();
        if (request && request->spawnPos == spawnData.spawnPos && request->randomChance == spawnData.randomChance) {
            held.consumed = true;
            return true;
        }
    }
    return false;
}

}  // namespace Quorvath
