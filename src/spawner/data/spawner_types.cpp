/*
 * Registers the spawner's enums with reflection, each with its enumerators by name, so an
 * enumerator added to a type needs adding here as well.
 */
#include "spawner/data/spawner_types.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

using Types = EldrithSpawnerTypes;

REFLECT_ENUM(Types::SpawnMode, SpawnIn3D, SpawnIn2D);
REFLECT_ENUM(Types::SpawnAxes, XY, YZ, XZ);
REFLECT_ENUM(Types::Season, Spring, Summer, Fall, Winter);
REFLECT_ENUM(Types::SpawnValidationFailure, Probability, TextureFilter, WeatherFilter, Elevation, SlopeAngle,
             PopulationCap, SuppressionArea, QuestFilter, ProximityFilter, SeasonFilter, GlobalSnowFilter);
REFLECT_ENUM(Types::SpawnedBy, EldrithSpawner, EldrithGlobal);
// Shared by every rule struct in `rule_data.h`, where it starts as `Include`.
REFLECT_ENUM(Types::FilterRule, Include, Exclude);
REFLECT_ENUM(Types::FilterClause, Any, All);
REFLECT_ENUM(Types::BlendMode, Opaque, Transparent);
// `SpawnInfoData::CopyFrom` has one case for each of these; a further kind without its own case
// would be copied with no template.
REFLECT_ENUM(Types::SpawnType, Prefab, Herd, Variants);
REFLECT_ENUM(Types::WeatherCondition, Temperature, Rain, Snow);
REFLECT_ENUM(Types::TemperatureScale, Fahrenheit, Celsius);
REFLECT_ENUM(Types::SpawningMethod, SpawnRadius, SpawnBounds, SpawnPoints, Spline);
REFLECT_ENUM(Types::SplinePositioning, Distribution, Start, End);
REFLECT_ENUM(Types::SpawningTriggerMethod, Manual, GlobalRadius, OverrideRadius, Auto);

}  // namespace Quorvath
