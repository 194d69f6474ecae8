/*
 * Lists for reflection the fields of each spawn and biome rule, so a field added to a struct or
 * renamed there must be changed here as well.
 */
#include "spawner/data/rule_data.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/object.h"

namespace Quorvath {

REFLECT(TextureRuleData, FIELDS(textureIndex, textureRule, threshold));
REFLECT(WeatherRuleData, FIELDS(weatherCondition, weatherRule, threshold, minTemperature, maxTemperature));
REFLECT(SeasonRuleData, FIELDS(season, seasonRule));
REFLECT(GlobalSnowRuleData, FIELDS(filterRule, threshold));
REFLECT(QuestRuleData, FIELDS(questName, questRule));
REFLECT(ProximityRuleData, FIELDS(spawnPrefab, proximityRule, range));
// The header only declares `Collider` forward; its full type comes from the include above.
REFLECT(VolumeRuleData, FIELDS(filterRule, volume, depth));
REFLECT(LayerRuleData, FIELDS(filterRule, layerName));

}  // namespace Quorvath
