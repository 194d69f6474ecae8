#pragma once

#include "platform/scene/component.h"

namespace Quorvath {
class Item;
}  // namespace Quorvath

namespace Halvenpike {

using namespace Quorvath;

enum class vPositionType { Manual, Automatic, MultipleZones, TerrainBiome };
enum class vSpawnerType { ContinuousSpawner, WavesSpawner };
enum class vTypeSpawner { FSM_AI, Kit_Item };
enum class vGenerationSystem { Object_Pooling, Instantiate_All_Objects };
enum class vPlacingSetting { UseMinimumThresholdOnly, UseMaximumThresholdOnly, UseAllMapHeight };

/// An enemy's template, or an object that was made, with its weight in the drop-rate pick.
struct vFsmAI {
    Ref<Object> AIPrefab;
    int dropRate = 0;
};

/// A boss's template, and how many of it come at once.
struct vBoss {
    Ref<Object> AIPrefab;
    int Amount = 0;
};

/// The enemies that belong together.
class vGroupAI : public Asset {
public:
    /// Otherwise the templates are taken in turn.
    bool UseDropRate = true;
    bool Boss = false;
    vBoss AIBoss;
    std::string NameGroup;
    std::vector<vFsmAI> AIPrefab;
};

/// One wave of a spawner.
struct vWave {
    int NumWave = 0;
    std::string Name;
    bool UseDifferentMaxSpawn = false;
    bool KillAllAiByKillingTheBoss = false;
    int ZoneMaxSpawn = 1;
    Ref<vGroupAI> AIPrefab;
};

/// One zone of a spawner.
struct vSpanerZone {
    std::string NameArea;
    /// The object at its centre.
    Ref<Object> TransfornZonePositionSpawn;
    float ZoneRadius = 15;
    bool UseDifferentMaxSpawn = false;
    int ZoneMaxSpawn = 1;
    Ref<vGroupAI> AIPrefab;
    bool DeactivateGeneratorKillingBossZone = false;
};

/// An item that the dead may drop, or that an item spawner lays out.
struct vLootType {
    Ref<Item> item;
    int min = 1;
    /// Never reached, unless it is `min`.
    int max = 1;
    /// As loot, a chance in percent.
    int dropRate = 100;
};

}  // namespace Halvenpike
