#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/static.h"
#include "platform/scene/component.h"
#include "spawner/data/dictionaries.h"
#include "spawner/data/spawner_types.h"
#include "spawner/world/monitor_lock.h"

namespace Quorvath {

class BaseGameTime;
class BaseQuestManager;
class BaseWeatherSystem;
class BiomeTerrain;
class EldrithSpawnerDatabase;
class ISpawnable;
class ObjectPool;
class PoolManager;
class RandomValuePool;
class SpawnArea;
class SpawnPlaceholder;
class SpawnValidator;
class SpawnableSettingsObject;
class SpawnerHerd;
class WaveSpawner;
struct BiomeSpawnData;
struct ProximitySpawnData;
struct QuestRuleData;
struct SeasonRuleData;
struct SpawnData;
struct SpawnInfoData;
struct TimeOfDayData;
struct WeatherRuleData;

/// A herd of the world: its members share one chance value, which goes back with the last of them.
struct HerdData {
    std::uint32_t herdID = 0;
    std::uint32_t randomChance = 0;
    std::vector<Ref<ISpawnable>> herdSpawns;
    /// Placeholders of members that have not yet turned into their object.
    int pendingPlaceholders = 0;
};

/// Keeps the world around the player populated, and is the one road by which every spawner of the city places an
/// instance and takes it away again.
class EldrithSpawner : public Component {
public:
    using SpawnMode = EldrithSpawnerTypes::SpawnMode;
    using SpawnAxes = EldrithSpawnerTypes::SpawnAxes;
    using Season = EldrithSpawnerTypes::Season;
    using SpawnValidationFailure = EldrithSpawnerTypes::SpawnValidationFailure;

    static constexpr int VALIDATION_RETRIES = 3;

    /// The scene's spawner; empty when there is none.
    static inline Ref<EldrithSpawner> Instance;
    /// The scene's chance pool, fresh at every launch.
    static RandomValuePool& RandomValues();
    static bool Quitting();
    static void SetQuitting(bool quitting);
    static void Quit();
    /// Runs once when the game loads.
    static void RunOnStart();
    static void OnLaunch() { RunOnStart(); }

    // Settings.

    Ref<EldrithSpawnerDatabase> _EldrithSpawnerDatabase_;
    Ref<Quorvath::PoolManager> PoolManager;
    SpawnMode _spawnMode = SpawnMode::SpawnIn3D;
    SpawnAxes _spawnAxes = SpawnAxes::XY;
    float _spawnRadius = 75;
    float _minimumSpawnRange = 15;
    float _clusterRange = 4;
    int _spawnRate = 10;
    int _maxSpawns = EldrithSpawnerTypes::DEFAULT_MAX_SPAWNS;
    bool _useSpawnCircles = true;
    int _spawnCircles = 10;
    int _defaultPopulationCap = 10;
    bool _autoAddSpawnableInterface = true;
    std::string _defaultSpawnAction;
    Ref<SpawnableSettingsObject> _spawnableSettings;
    Ref<SpawnValidator> _spawnValidator;
    float _delaySpawnsOnStart = 5;
    bool _spawnOutsidePlayerFOV = false;
    bool _despawnOutsidePlayerFOV = false;
    float _minElevation = 0;
    float _maxElevation = 1000;
    float _minSlopeAngle = 0;
    float _maxSlopeAngle = 50;
    bool _useMeshTerrain = false;
    bool _autoDetectPlayer = true;
    std::string _playerTag = "Player";
    Ref<Object> _playerTransform;
    float _timeSyncFrequency = 5;
    float _weatherSyncFrequency = 5;
    bool _generateNavMesh = false;
    int _cellDivisions = 8;
    float _navCheckRadius = 32;
    float _agentSlope = 45;
    float _agentHeight = 2;
    float _agentStepHeight = 0.4f;
    bool _generateNavMeshLinks = true;
    int _linksPerCell = 16;
    std::vector<std::string> _linkActivatorTags;
    LayerMask _navMeshIgnoreLayers;
    float _raycastDistance = 1000;
    bool _disableBiomeSpawns = false;
    bool _disableAreaSpawns = false;
    bool Paused = false;

    // What the syncs last read.

    float CurrentTime = 0;
    float CurrentSnowStrength = 0;
    float CurrentWetness = 0;
    float CurrentTemperature = 75;

    std::vector<Ref<BiomeTerrain>> _biomes;
    Ref<BaseGameTime> GameTime;
    Callbacks<> OnTimeSync;
    Callbacks<> OnWeatherSync;
    bool _useGeneratedTerrain = false;
    Ref<Object> _spawnPlaceholderPrefab;
    Ref<ObjectPool> _navMeshLinkPool;
    float _sphereCastRadius = 0.25f;
    float _sphereCastDistance = 1.25f;
    bool Initializing = false;

    // Properties.

    Ref<EldrithSpawnerDatabase> Database() const { return _EldrithSpawnerDatabase_; }
    void SetDatabase(Ref<EldrithSpawnerDatabase> database) { _EldrithSpawnerDatabase_ = database; }
    Ref<Object> PlayerTransform() const { return _playerTransform; }
    /// Takes effect at its next use; an empty one makes the world loop idle.
    void SetPlayerTransform(Ref<Object> playerTransform) { _playerTransform = playerTransform; }
    float SpawnRate() const { return static_cast<float>(_spawnRate); }
    float SpawnRadius() const { return _spawnRadius; }
    float MinimumSpawnRange() const { return _minimumSpawnRange; }
    int MaxSpawns() const { return _maxSpawns; }
    int DefaultPopulationCap() const { return _defaultPopulationCap; }
    bool DisableAreaSpawns() const { return _disableAreaSpawns; }
    bool GenerateNavMesh() const { return _generateNavMesh; }
    const std::string& PlayerTag() const { return _playerTag; }
    float RaycastDistance() const { return _raycastDistance; }
    const std::vector<Ref<BiomeTerrain>>& Biomes() const { return _biomes; }
    const std::vector<std::string>& CurrentTimeOfDay() const { return _currentTOD; }
    int TotalSpawns() const { return GetTotalSpawns(""); }
    std::string CurrentTimeString() const;
    std::string CurrentDateString() const;

    // Life.

    void OnCreate() override;
    void OnStart() override;

    // The request path and its reverse.

    /// Places an instance of the request's template, or refuses it; a refusal hands the request's chance value back.
    Ref<Object> Spawn(const SpawnData& spawnData, bool manualSpawn, bool randomRotation, bool validatePosition);
    /// As Spawn, or through a placeholder while the spawner spawns only outside the player's view.
    Ref<Object> TrySpawn(const SpawnData& spawnData);
    /// Takes a live instance out of the world and uncounts what its spawn counted; anything else is refused unchanged.
    void Despawn(Ref<Object> spawn);
    /// The spawner placed the instance and has not yet taken it back.
    bool IsLive(Ref<Object> instance) const;

    // Placeholders.

    Ref<Object> SpawnPlaceholder(const SpawnData& spawnData);
    void ReleasePlaceholder(Ref<Quorvath::SpawnPlaceholder> placeHolder);
    Ref<Quorvath::SpawnPlaceholder> CreatePlaceholder();

    // Caps and counts.

    /// The category has room; a category that the database lacks has none.
    bool CanSpawn(std::string_view spawnCategory) const;
    /// The count of one category, or of all when the name is empty.
    int GetTotalSpawns(std::string_view spawnCategory) const;
    void IncTotalSpawns(std::string_view spawnCategory);
    void DecTotalSpawns(std::string_view spawnCategory);
    void PopulationAdd(Ref<Object> sourceObj);
    void PopulationSubtract(Ref<Object> sourceObj);
    int GetPopulation(Ref<Object> sourceObj) const;
    /// The template's population equals the request's cap exactly.
    bool PopulationReached(const SpawnData& spawnData) const;

    // Herds.

    /// A herd that holds `randomChance` for all its members; herd ID 0 means no herd.
    std::uint32_t AddHerd(std::uint32_t randomChance);
    void AddToHerd(Ref<ISpawnable> spawnable, std::uint32_t herdID);
    void RemoveFromHerd(Ref<ISpawnable> spawnable);
    /// Gives back the chance value of a herd that has no member and no placeholder waiting, and frees its ID.
    void CloseHerd(std::uint32_t herdID);
    const std::map<std::uint32_t, HerdData>& Herds() const { return _herds; }

    /// Reports a refused spawn and hands its chance value back.
    void FailSpawn(const SpawnInfoData& spawnInfoData, std::string_view failureText);
    void FailSpawn(const SpawnData& spawnData, std::string_view failureText);

    // Registries of the spawners that address each other by GUID.

    void RegisterSpawnArea(Ref<SpawnArea> spawnArea);
    void UnregisterSpawnArea(Ref<SpawnArea> spawnArea);
    void RegisterWaveSpawner(Ref<WaveSpawner> waveSpawner);
    void UnregisterWaveSpawner(Ref<WaveSpawner> waveSpawner);
    Ref<SpawnArea> GetSpawnAreaByGuid(std::string_view guid) const;
    Ref<WaveSpawner> GetWaveSpawnerByGuid(std::string_view guid) const;
    const std::vector<Ref<SpawnArea>>& SuppressionAreas() const { return _suppressionAreas; }
    /// Counts down the areas' resets and hands the time to the wave spawners.
    void UpdateSpawnAreas(float elapsedTime);

    bool IsNavMeshLinkActivatorTag(std::string_view tag) const;
    Ref<Object> FetchNavMeshLink();
    void ReleaseNavMeshLink(Ref<Object> navMeshLink);
    /// The slope in degrees of a rise from b to a over a horizontal distance.
    float Angle(Vec3 a, Vec3 b, float dist) const;

    // The world loop and placement.

    Routine GenerateSpawns();
    /// A random point in the ring around the player, with its height and biomes found.
    Vec3 GetSpawnPos(float minRange, float maxRange);
    /// The ground height under a point.
    float GetYPos(Vec3 spawnPos);
    /// The height of the first surface below a point seen from `range` above it.
    float GetAdjustedYPos(Vec3 position, float range);
    float GetTerrainYPos(Vec3 position);
    float GetTerrainYPos(float x, float y, float z);
    void QueryBiomes(Vec3 spawnPos);
    /// No solid collider of an ignored layer stands over the point.
    bool IsPositionValid(Vec3 position, float range);
    /// The request's final position on the ground, in the air or on the navigation mesh.
    Vec3 ValidateSpawnPos(const SpawnData& spawnData, bool& isValid);
    void GenerateProximitySpawns(const std::vector<ProximitySpawnData>* proximitySpawns, const std::string& timeOfDay,
                                 Vec3 spawnPos);
    /// Turns a passed entry into a request; a placeholder counts as placed.
    bool SpawnIt(SpawnInfoData& spawnInfoData, Vec3 spawnPos, const std::string& tod, bool ignorePlayerFOV);

    // The rule chain, time of day and weather.

    /// Passes the entry through every rule and spawns it; callers put its chance value in `randomChance` first.
    bool ValidateSpawnRules(SpawnInfoData& spawnInfoData, Vec3 spawnPos, const std::string& tod, bool ignorePlayerFOV,
                            float minElevation, float maxElevation, float minSlopeAngle, float maxSlopeAngle,
                            bool isAreaSpawn);
    bool IsCurrentTimeOfDay(const TimeOfDayData& todData) const;
    /// True for an empty key.
    bool IsInCurrentTimeOfDay(std::string_view todKey) const;
    /// "" when no window is current.
    std::string RandomCurrentTimeOfDay() const;
    bool IsQuestStatusValid(const std::vector<QuestRuleData>& questRules) const;
    /// Without a clock no season rule holds.
    bool IsWithinSeasonParameters(const std::vector<SeasonRuleData>& seasonRules) const;
    bool IsInCurrentWeatherConditions(const std::vector<WeatherRuleData>& weatherRules, float yPos) const;
    bool IsInSuppressionArea(Vec3 spawnPos) const;
    void DoSyncTimeOfDay();
    Routine SyncTimeOfDay();
    Routine SyncWeatherSystem();

    // Databases.

    /// Registers a pool for every template that the database can spawn.
    void UpdatePoolManager(Ref<EldrithSpawnerDatabase> database);
    /// Makes the database the active one and restarts the world loop.
    void SwitchDatabase(Ref<EldrithSpawnerDatabase> database);

    /// The height and slope that a spawn point may have.
    struct Limits {
        float minElevation = 0;
        float maxElevation = 0;
        float minSlopeAngle = 0;
        float maxSlopeAngle = 0;
    };

    /// The entry's own height and slope limits where it overrides them, else the fallback's.
    static Limits LimitsOf(const SpawnInfoData& entry, const Limits& fallback);
    /// The spawner's own limits.
    Limits DefaultLimits() const;

private:
    /// What a placed instance counted, so that its despawn uncounts exactly that.
    struct LiveSpawn {
        Ref<Object> template_;
        std::string category;
        std::string spawnAreaGuid;
        std::uint32_t randomChance = 0;
        std::uint32_t herdID = 0;
        bool countedInTotal = false;
        bool countedInArea = false;
    };

    /// A placeholder out in the world and the population it holds for its request.
    struct HeldPlaceholder {
        Ref<Quorvath::SpawnPlaceholder> placeholder;
        Ref<Object> template_;
        std::uint32_t randomChance = 0;
        std::uint32_t herdID = 0;
        /// Its request has reached Spawn, which took over what it held.
        bool consumed = false;
    };

    friend Reflection<EldrithSpawner>;

    // Start.

    void RegisterDatabasePools();
    void ReportRadiusMistake() const;
    void FindPlayer();
    void StockPlaceholders();
    void PreCheckSpawnerSetup() const;

    // The request path.

    Ref<Object> PlaceInstance(const SpawnData& spawnData, bool randomRotation, bool validatePosition,
                              bool viaPlaceholder);
    /// Fails the request, with the counts in the log, when the pool manager hands out nothing.
    Ref<Object> TakeFromPool(const SpawnData& spawnData, Vec3 position, Quat rotation, const Ref<Object>& parent);
    void LogPlaced(const SpawnData& spawnData, const Object& instance) const;
    void WriteSpawnContext(ISpawnable& spawnable, const SpawnData& spawnData, std::string_view category) const;
    void Count(const Ref<Object>& instance, const SpawnData& spawnData, std::string_view category,
               const Ref<SpawnArea>& area, const Ref<WaveSpawner>& waves, bool viaPlaceholder);
    void Uncount(const LiveSpawn& live);
    /// Hands a value back to the pool, unless a herd holds it.
    void ReturnChance(std::uint32_t randomChance, std::uint32_t herdID);
    /// Whether the request comes from the placeholder that stood for it, whose population it then takes over.
    bool TakePlaceholderHold(const SpawnData& spawnData);
    void LeaveHerd(std::uint32_t herdID, const Ref<ISpawnable>& spawnable);
    void EndPendingHerdMember(std::uint32_t herdID);

    // The world loop.

    bool ValidateSpawnRules(SpawnInfoData& entry, Vec3 spawnPos, const std::string& tod, const Limits& limits);
    float RingWidth() const;
    float RingMin(int ring) const;
    float RingMax(int ring) const;
    /// A biome list of the database, by its place and its name.
    struct CandidateBiome {
        std::size_t index = 0;
        std::string name;
    };

    /// The biome lists, in database order, of the biomes at the tick's point that have a list for a current window.
    std::vector<CandidateBiome> CandidateBiomes() const;
    Routine SpawnAtPoint(Vec3 point, int total);
    bool DrawEntry(const CandidateBiome& candidate, SpawnInfoData*& entry, std::string& tod);
    /// The candidate's list, while the database still holds it.
    BiomeSpawnData* FindBiomeSpawns(const CandidateBiome& candidate) const;
    /// The validator, the cluster test, the chance value and the category.
    bool PassesChance(SpawnInfoData& entry, Vec3 point, std::uint32_t& chance);
    float ClusterDistance(int populationCap) const;
    Routine PlaceHerd(SpawnInfoData herdEntry, Vec3 point, std::string tod, std::uint32_t chance);
    int PlaceHerdPass(SpawnerHerd& herd, const SpawnInfoData& rules, const Limits& herdLimits, std::uint32_t herdID,
                      Vec3 point, const std::string& tod, int wanted);
    static void ClearLinks(SpawnInfoData& entry);
    Vec3 FindNavMeshPosition(const SpawnData& spawnData, bool& isValid);

    // The rules.

    /// The template's population, or the lowest int when it has none.
    int GetPopulationOrNone(const Ref<Object>& template_) const;
    bool HoldsElevation(Vec3 spawnPos, const Limits& limits) const;
    bool HoldsSlope(Vec3 spawnPos, const Limits& limits, std::string& failure) const;
    bool HoldsProximity(const SpawnInfoData& entry, Vec3 spawnPos, std::string& failure) const;
    /// Finds the terrain under the point and its texture weights there.
    bool ReadTextures(Vec3 spawnPos);
    bool HoldsTextures(const SpawnInfoData& entry, std::string& failure) const;
    bool HoldsSeasons(const std::vector<SeasonRuleData>& seasonRules, std::string* failure) const;
    bool HoldsWeather(const std::vector<WeatherRuleData>& weatherRules, float yPos, std::string* failure) const;

    // Databases.

    void RegisterPools(EldrithSpawnerDatabase& database, TimeOfDaySpawnsDictionary& lists);
    void RegisterEntryPools(EldrithSpawnerDatabase& database, const SpawnInfoData& entry, bool withVariants);

    std::vector<std::string> _currentTOD;
    std::vector<std::string> _currentBiomes;
    std::map<Ref<Object>, int> _populations;
    Ref<BaseWeatherSystem> _weather;
    std::vector<Ref<SpawnArea>> _suppressionAreas;
    std::map<std::string, Ref<SpawnArea>, std::less<>> _spawnAreas;
    std::map<std::string, Ref<WaveSpawner>, std::less<>> _waveSpawners;
    std::map<std::string, int, std::less<>> _totalSpawns;
    std::vector<Ref<Quorvath::SpawnPlaceholder>> _spawnPlaceholders;
    Ref<Object> _targetTerrain;
    Ref<BaseQuestManager> _questManager;
    std::map<std::uint32_t, HerdData> _herds;
    std::vector<std::uint32_t> _herdIDs;
    std::uint32_t _herdID = 0;
    Quat quatIdentity;

    std::map<Ref<Object>, LiveSpawn> _liveSpawns;
    std::vector<HeldPlaceholder> _heldPlaceholders;
    /// The herd whose members the world loop is placing, over several frames.
    std::uint32_t formingHerd_ = 0;
    std::vector<float> textureWeights_;

    mutable MonitorLock _suppressionAreasLock;
    MonitorLock _spawnAreasLock;
    MonitorLock _waveSpawnersLock;
    MonitorLock _spawnPlaceholdersLock;
};

}  // namespace Quorvath
