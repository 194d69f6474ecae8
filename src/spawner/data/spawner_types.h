#pragma once

#include <string_view>

namespace Quorvath {

/// The names, numbers and enumerations that every part of the world spawner shares. Assets store the enumerations'
/// values, so they never change.
class EldrithSpawnerTypes {
public:
    static constexpr std::string_view SPAWNER_CATEGORY_PREFIX = "Spawner_";
    static constexpr std::string_view DEFAULT_SPAWN_CATEGORY_NAME = "Default";
    static constexpr int DEFAULT_MAX_SPAWNS = 50;
    static constexpr std::string_view DEFAULT_TOD_NAME = "Anytime";
    /// Reserved names that nothing reads while the game runs.
    static constexpr std::string_view NAVMESHBUILDER_TAG = "NavMeshBuilder";
    static constexpr std::string_view IgnoreBiomesKey = "Ignore Biomes";

    enum class SpawnMode { SpawnIn3D = 0, SpawnIn2D = 1 };
    /// The plane of random positions in 2D mode.
    enum class SpawnAxes { XY = 0, YZ = 1, XZ = 2 };
    enum class Season { Spring = 0, Summer = 1, Fall = 2, Winter = 3 };
    enum class SpawnValidationFailure {
        Probability = 0,
        TextureFilter = 1,
        WeatherFilter = 2,
        Elevation = 3,
        SlopeAngle = 4,
        PopulationCap = 5,
        SuppressionArea = 6,
        QuestFilter = 7,
        ProximityFilter = 8,
        SeasonFilter = 9,
        GlobalSnowFilter = 10,
    };
    /// Which service made an instance.
    enum class SpawnedBy { EldrithSpawner = 0, EldrithGlobal = 1 };
    enum class FilterRule { Include = 0, Exclude = 1 };
    enum class FilterClause { Any = 0, All = 1 };
    enum class BlendMode { Opaque = 0, Transparent = 1 };
    /// One template, a herd, or a list of templates.
    enum class SpawnType { Prefab = 0, Herd = 1, Variants = 2 };
    enum class WeatherCondition { Temperature = 0, Rain = 1, Snow = 2 };
    enum class TemperatureScale { Fahrenheit = 0, Celsius = 1 };
    enum class SpawningMethod { SpawnRadius = 0, SpawnBounds = 1, SpawnPoints = 2, Spline = 3 };
    enum class SplinePositioning { Distribution = 0, Start = 1, End = 2 };
    enum class SpawningTriggerMethod { Manual = 0, GlobalRadius = 1, OverrideRadius = 2, Auto = 3 };
};

}  // namespace Quorvath
