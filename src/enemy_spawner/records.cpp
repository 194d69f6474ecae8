/*
 * Registers the spawner's enums and records with the reflection system, by the names of their
 * values and fields. The lists repeat what records.h declares, and the compiler does not compare
 * the two for completeness, so a value or field that is added there has to be added here as well
 * before reflection can know of it.
 */
#include "enemy_spawner/records.h"

#include "platform/kits/character/inventory/item.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(Halvenpike::vPositionType, Manual, Automatic, MultipleZones, TerrainBiome);
REFLECT_ENUM(Halvenpike::vSpawnerType, ContinuousSpawner, WavesSpawner);
REFLECT_ENUM(Halvenpike::vTypeSpawner, FSM_AI, Kit_Item);
REFLECT_ENUM(Halvenpike::vGenerationSystem, Object_Pooling, Instantiate_All_Objects);
REFLECT_ENUM(Halvenpike::vPlacingSetting, UseMinimumThresholdOnly, UseMaximumThresholdOnly, UseAllMapHeight);

REFLECT(Halvenpike::vFsmAI, FIELDS(AIPrefab, dropRate));
REFLECT(Halvenpike::vBoss, FIELDS(AIPrefab, Amount));
REFLECT(Halvenpike::vGroupAI, FIELDS(UseDropRate, Boss, AIBoss, NameGroup, AIPrefab));
REFLECT(Halvenpike::vWave,
        FIELDS(NumWave, Name, UseDifferentMaxSpawn, KillAllAiByKillingTheBoss, ZoneMaxSpawn, AIPrefab));
REFLECT(Halvenpike::vSpanerZone, FIELDS(NameArea, TransfornZonePositionSpawn, ZoneRadius, UseDifferentMaxSpawn,
                                        ZoneMaxSpawn, AIPrefab, DeactivateGeneratorKillingBossZone));
REFLECT(Halvenpike::vLootType, FIELDS(item, min, max, dropRate));

}  // namespace Quorvath
