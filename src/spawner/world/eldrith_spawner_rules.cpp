/*
 * Decides whether a candidate may spawn at a given point, and keeps the time and weather readings
 * that some of these decisions use. ValidateSpawnRules runs the checks in a fixed order and either
 * returns the entry's chance value on refusal or passes the entry on to SpawnIt. The Holds methods
 * judge one kind of rule each and can write a reason for the log. SyncTimeOfDay and
 * SyncWeatherSystem refresh the stored readings at intervals, so those rules see the latest sync
 * and not necessarily the present moment.
 */
#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/terrain/terrain.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/data/spawn_info_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/quests/base_quest_manager.h"
#include "spawner/utility/utility.h"
#include "spawner/weather/base_weather_system.h"
#include "spawner/world/eldrith_spawner.h"
#include "spawner/world/spawn_validator.h"

namespace Quorvath {
namespace {

using FilterRule = EldrithSpawnerTypes::FilterRule;
using WeatherCondition = EldrithSpawnerTypes::WeatherCondition;

std::string_view SeasonName(EldrithSpawnerTypes::Season season)
{
    switch (season) {
    case EldrithSpawnerTypes::Season::Spring: return "Spring";
    case EldrithSpawnerTypes::Season::Summer: return "Summer";
    case EldrithSpawnerTypes::Season::Fall: return "Fall";
    case EldrithSpawnerTypes::Season::Winter: return "Winter";
    }
    return "";
}

std::string_view IncludeOrExclude(FilterRule rule)
{
    return rule == FilterRule::Include ? "include" : "exclude";
}

/// Writes why a rule failed, only when the text will be logged.
template <class... Args>
void Describe(std::string* failure, fmt::format_string<Args...> format, Args&&... args)
{
    if (failure && EldrithGlobal::IsLogging())
        *failure = fmt::format(format, std::forward<Args>(args)...);
}

/// A rain or snow rule: an include rule wants at least the threshold, an exclude rule less.
bool HoldsStrength(const WeatherRuleData& rule, float value)
{
    // With a threshold of 0.5, a value of exactly 0.5 satisfies an include rule and fails an
    // exclude rule, so one of the two holds for any ordinary value.
    return rule.weatherRule == FilterRule::Include ? value >= rule.threshold : value < rule.threshold;
}

}  // namespace

// Ends in one of two ways: the chance value goes back and the result is false, or SpawnIt takes
// over the entry and supplies the result. No path may return the value and still go on to SpawnIt.
bool EldrithSpawner::ValidateSpawnRules(SpawnInfoData& entry, Vec3 spawnPos, const std::string& tod,
                                        bool ignorePlayerFOV, float minElevation, float maxElevation,
                                        float minSlopeAngle, float maxSlopeAngle, bool isAreaSpawn)
{
    // These entries are turned away without asking the spawn validator, so it cannot overrule a
    // missing prefab or a disabled entry.
    if (!entry.prefab || entry.disable) {
        ReturnChance(entry.randomChance, entry.herdID);
        return false;
    }
    const Limits limits{minElevation, maxElevation, minSlopeAngle, maxSlopeAngle};
    std::string failure;
    // Returns true when the refusal stands. A validator whose PostValidateSpawn returns true
    // overrules it, and the entry then moves on to the next check with its chance value still
    // held. The description is built only for a refusal that stands, and FailSpawn returns the
    // value exactly there.
    const auto refuse = [&](SpawnValidationFailure reason, auto&& describe) {
        if (_spawnValidator && _spawnValidator->PostValidateSpawn(entry, reason))
            return false;
        FailSpawn(entry, describe());
        return true;
    };

    if (_questManager && !IsQuestStatusValid(entry.questRules) &&
        refuse(SpawnValidationFailure::QuestFilter, [] { return std::string("quest rule violation."); }))
        return false;
    // A template with no population entry counts as the lowest int. With a cap of 0 it passes this
    // check, while a template whose known population is 0 is refused, because 0 >= 0.
    if (GetPopulationOrNone(entry.prefab) >= entry.populationCap &&
        refuse(SpawnValidationFailure::PopulationCap, [] { return std::string("population exceeded."); }))
        return false;
    if (!HoldsElevation(spawnPos, limits) &&
        refuse(SpawnValidationFailure::Elevation, [] { return std::string("elevation out of range."); }))
        return false;
    if (!HoldsSlope(spawnPos, limits, failure) && refuse(SpawnValidationFailure::SlopeAngle, [&] { return failure; }))
        return false;
    if (!HoldsProximity(entry, spawnPos, failure) &&
        refuse(SpawnValidationFailure::ProximityFilter, [&] { return failure; }))
        return false;
    // Entries that come from a spawn area are exempt from suppression.
    if (!isAreaSpawn && IsInSuppressionArea(spawnPos) &&
        refuse(SpawnValidationFailure::SuppressionArea, [] { return std::string("in suppression area."); }))
        return false;
    if (!entry.textureRules.empty()) {
        // This must run before HoldsTextures, which reads the weights that it leaves in
        // textureWeights_. With no usable terrain the entry is refused outright, and the validator
        // is not asked.
        if (!ReadTextures(spawnPos)) {
            EldrithGlobal::DebugLog(&Owner(),
                                    "Error: Texture filters defined for a spawn, but there is no terrain with texture "
                                    "layers.");
            ReturnChance(entry.randomChance, entry.herdID);
            return false;
        }
        if (!HoldsTextures(entry, failure) && refuse(SpawnValidationFailure::TextureFilter, [&] { return failure; }))
            return false;
    }
    if (!HoldsSeasons(entry.seasonRules, &failure) &&
        refuse(SpawnValidationFailure::SeasonFilter, [&] { return failure; }))
        return false;
    // Weather rules are skipped when there is no weather system. Season rules differ: without a
    // clock they fail.
    if (_weather && !HoldsWeather(entry.weatherRules, spawnPos.y, &failure) &&
        refuse(SpawnValidationFailure::WeatherFilter, [&] { return failure; }))
        return false;
    return SpawnIt(entry, spawnPos, tod, ignorePlayerFOV);
}

int EldrithSpawner::GetPopulationOrNone(const Ref<Object>& template_) const
{
    const auto found = _populations.find(template_);
    return found == _populations.end() ? std::numeric_limits<int>::min() : found->second;
}

bool EldrithSpawner::HoldsElevation(Vec3 spawnPos, const Limits& limits) const
{
    // Both limits are inclusive, so a point exactly at minElevation or maxElevation passes. In 2D
    // the height is not judged at all.
    return _spawnMode == SpawnMode::SpawnIn2D ||
           (limits.minElevation <= spawnPos.y && spawnPos.y <= limits.maxElevation);
}

bool EldrithSpawner::HoldsSlope(Vec3 spawnPos, const Limits& limits, std::string& failure) const
{
    if (_spawnMode == SpawnMode::SpawnIn2D)
        return true;
    const float angle = Utility::GetSlopeAngle(spawnPos, _navMeshIgnoreLayers, _sphereCastRadius, _sphereCastDistance);
    if (limits.minSlopeAngle <= angle && angle <= limits.maxSlopeAngle)
        return true;
    Describe(&failure, "on slope angle = {}, spawnPos = ({}, {}, {})", angle, spawnPos.x, spawnPos.y, spawnPos.z);
    return false;
}

// Include rules need a spawn of the named prefab within range and exclude rules need none. Without
// a pool manager nothing counts as found, so include rules fail and exclude rules hold. A rule
// without a prefab is ignored.
bool EldrithSpawner::HoldsProximity(const SpawnInfoData& entry, Vec3 spawnPos, std::string& failure) const
{
    for (const ProximityRuleData& rule : entry.proximityRules) {
        if (!rule.spawnPrefab)
            continue;
        const bool found = PoolManager && PoolManager->AnySpawnInRange(rule.spawnPrefab, spawnPos, rule.range);
        if (found != (rule.proximityRule == FilterRule::Include)) {
            Describe(&failure, "proximity of {}", rule.spawnPrefab->Name());
            return false;
        }
    }
    return true;
}

bool EldrithSpawner::ReadTextures(Vec3 spawnPos)
{
    const Ref<Terrain> terrain = _useMeshTerrain ? nullptr : Utility::TerrainContaining(spawnPos, _useGeneratedTerrain);
    // Set on each call, and cleared when no terrain applies, so it does not keep pointing at the
    // terrain of an earlier position.
    _targetTerrain = terrain ? Ref<Object>(terrain->Owner()) : nullptr;
    if (!terrain || terrain->data->layers.empty())
        return false;
    Utility::CheckTextures(*terrain, spawnPos, textureWeights_);
    return !textureWeights_.empty();
}

bool EldrithSpawner::HoldsTextures(const SpawnInfoData& entry, std::string& failure) const
{
    // The walk goes over the layers that were read, so a rule whose index has no layer is never
    // tested and does not block the spawn. With four layers, a rule for index 5 has no effect.
    for (int layer = 0; layer < static_cast<int>(textureWeights_.size()); ++layer) {
        const float weight = textureWeights_[layer];
        for (const TextureRuleData& rule : entry.textureRules) {
            if (rule.textureIndex != layer)
                continue;
            // Both kinds accept a weight exactly at the threshold, unlike rain and snow rules,
            // where exclude needs a smaller value.
            const bool holds =
                rule.textureRule == FilterRule::Include ? weight >= rule.threshold : weight <= rule.threshold;
            if (!holds) {
                Describe(&failure, "failed on {} texture = {} with threshold of {}, influence = {}",
                         IncludeOrExclude(rule.textureRule), rule.textureIndex, rule.threshold, weight);
                return false;
            }
        }
    }
    return true;
}

// All rules must hold together, so two include rules for different seasons can never pass. Spring
// and Summer can be allowed by excluding Fall and Winter. An empty list passes even without a
// clock.
bool EldrithSpawner::HoldsSeasons(const std::vector<SeasonRuleData>& seasonRules, std::string* failure) const
{
    for (const SeasonRuleData& rule : seasonRules) {
        // Without a clock there is no season, and no season rule can hold.
        const bool holds =
            GameTime && ((GameTime->GetSeason() == rule.season) == (rule.seasonRule == FilterRule::Include));
        if (!holds) {
            Describe(failure, "failed on {} season = {}", IncludeOrExclude(rule.seasonRule), SeasonName(rule.season));
            return false;
        }
    }
    return true;
}

bool EldrithSpawner::HoldsWeather(const std::vector<WeatherRuleData>& weatherRules, float yPos,
                                  std::string* failure) const
{
    for (const WeatherRuleData& rule : weatherRules) {
        switch (rule.weatherCondition) {
        case WeatherCondition::Temperature: {
            // The weather system may adjust the temperature for the height of the point. Otherwise
            // the reading stored by the last sync is used, as it also is when this is called
            // without a weather system.
            const float temperature = _weather && _weather->ElevationAffectsTemperature()
                                          ? _weather->GetElevationModifiedTemperature(yPos)
                                          : CurrentTemperature;
            if (rule.minTemperature <= temperature && temperature <= rule.maxTemperature)
                continue;
            Describe(failure, "failed on temperature = {} with min/max temp of {}/{}", temperature, rule.minTemperature,
                     rule.maxTemperature);
            return false;
        }
        case WeatherCondition::Rain:
        case WeatherCondition::Snow: {
            const bool rain = rule.weatherCondition == WeatherCondition::Rain;
            const float value = rain ? CurrentWetness : CurrentSnowStrength;
            // This continue moves on to the next rule, since a switch does not capture it. One
            // failed rule is enough to refuse.
            if (HoldsStrength(rule, value))
                continue;
            Describe(failure, "failed on {} weather condition = {} with threshold of {}, influence = {}",
                     IncludeOrExclude(rule.weatherRule), rain ? "Rain" : "Snow", rule.threshold, value);
            return false;
        }
        }
    }
    return true;
}

// Without a quest manager the rules count as met. With one, an include rule needs its quest active
// and an exclude rule needs it inactive.
bool EldrithSpawner::IsQuestStatusValid(const std::vector<QuestRuleData>& questRules) const
{
    if (!_questManager)
        return true;
    for (const QuestRuleData& rule : questRules) {
        if (_questManager->IsQuestActive(rule.questName) != (rule.questRule == FilterRule::Include))
            return false;
    }
    return true;
}

bool EldrithSpawner::IsWithinSeasonParameters(const std::vector<SeasonRuleData>& seasonRules) const
{
    return HoldsSeasons(seasonRules, nullptr);
}

bool EldrithSpawner::IsInCurrentWeatherConditions(const std::vector<WeatherRuleData>& weatherRules, float yPos) const
{
    return HoldsWeather(weatherRules, yPos, nullptr);
}

bool EldrithSpawner::IsInSuppressionArea(Vec3 spawnPos) const
{
    const MonitorLock::Hold hold(_suppressionAreasLock);
    for (const Ref<SpawnArea>& area : _suppressionAreas) {
        if (!area)
            continue;
        const Vec3 centre = area->Owner().Position();
        // The radius is half the side of a square on the ground plane, not that of a circle, and
        // height is ignored. For a centre at (0, 0) and a radius of 10, the point (9, 9) is
        // suppressed although it lies about 12.7 away.
        const float half = area->_suppressionRadius;
        if (centre.x - half <= spawnPos.x && spawnPos.x <= centre.x + half && centre.z - half <= spawnPos.z &&
            spawnPos.z <= centre.z + half)
            return true;
    }
    return false;
}

// Time of day and weather.

bool EldrithSpawner::IsCurrentTimeOfDay(const TimeOfDayData& todData) const
{
    const float start = todData.startTime;
    const float end = todData.endTime;
    if (start < end)
        return start <= CurrentTime && CurrentTime <= end;
    // A window whose start is not before its end runs past midnight. From 22 to 4, the times 23
    // and 3 match and 12 does not. Equal start and end cover the whole day.
    return CurrentTime >= start || CurrentTime <= end;
}

bool EldrithSpawner::IsInCurrentTimeOfDay(std::string_view todKey) const
{
    // An empty key means that the entry is not tied to a time of day, so it matches at any hour.
    return todKey.empty() || Contains(_currentTOD, todKey);
}

std::string EldrithSpawner::RandomCurrentTimeOfDay() const
{
    if (_currentTOD.empty())
        return "";
    // The size is passed as the upper bound, which relies on the integer Range leaving that bound
    // out. The empty list has to be handled before this, as it has no index to pick.
    return _currentTOD[Random().Range(0, static_cast<int>(_currentTOD.size()))];
}

void EldrithSpawner::DoSyncTimeOfDay()
{
    if (!GameTime)
        return;
    // Stored before the windows are tested, because IsCurrentTimeOfDay compares against
    // CurrentTime.
    CurrentTime = GameTime->GetTime();
    if (!Database())
        return;
    _currentTOD.clear();
    // Windows may overlap, and their ends are inclusive, so several names can be current at once.
    // Two windows that meet at 6 are both listed when the time is exactly 6.
    for (const TimeOfDayData& window : Database()->timeOfDayData) {
        if (IsCurrentTimeOfDay(window))
            _currentTOD.push_back(window.timeOfDayName);
    }
    // Fired after the list is rebuilt, so listeners see the new time together with its windows.
    // Without a database neither the list nor the event is touched.
    OnTimeSync.Fire();
}

// Syncs once at the start and then after each wait. The routine ends for good when GameTime is
// null on waking, and a clock that appears later needs it started again.
Routine EldrithSpawner::SyncTimeOfDay()
{
    while (GameTime) {
        DoSyncTimeOfDay();
        co_await Seconds(_timeSyncFrequency);
    }
}

Routine EldrithSpawner::SyncWeatherSystem()
{
    while (_weather) {
        CurrentSnowStrength = _weather->GetSnowStrength();
        CurrentWetness = _weather->GetWetness();
        CurrentTemperature = _weather->GetTemperature(false);
        // All three readings are stored first, so a listener never sees a mix of old and new
        // values.
        OnWeatherSync.Fire();
        co_await Seconds(_weatherSyncFrequency);
    }
}

}  // namespace Quorvath
