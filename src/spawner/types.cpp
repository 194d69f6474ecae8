/*
 * Registers the spawner's types with reflection, one list after another. The lists only name the
 * classes: writing the class keyword inside the template arguments declares each one in this
 * namespace, so none of their headers is included here. A type that is in no list is not
 * registered by this code.
 */
#include "spawner/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

// One list a folder.

using DataTypes = Reflect::Types<class EldrithSpawnerDatabase, class SpawnerHerd>;

using PoolTypes = Reflect::Types<class ObjectPool, class PoolManager_Eldrith>;

using GlobalTypes = Reflect::Types<class EldrithGlobal>;

using ClockTypes = Reflect::Types<class BaseGameTime, class EldrithGameTime, class LampControl>;

using WeatherTypes = Reflect::Types<class BaseWeatherSystem, class EldrithWeatherSystem>;

using QuestTypes = Reflect::Types<class BaseQuestManager, class BaseQuest, class EldrithQuestItem>;

using ActionTypes = Reflect::Types<class BaseSpawnAction, class SpawnAction_Fader, class SpawnAction_Dissolver,
                                   class SpawnAction_Scaler>;

using SpawnedTypes = Reflect::Types<class Spawnable, class Spawnable_FSMAI, class WanderAI, class TimedDespawn,
                                    class SpawnableSettingsObject, class EldrithNavMeshSourceTag,
                                    class AsyncNavMeshBuilder, class NavMeshLinkActivator, class SpawnNavChecker>;

using WorldTypes = Reflect::Types<class EldrithSpawner, class SpawnValidator, class SpawnRegion, class AssignPlayer,
                                  class Biome, class BiomeTerrain, class QueryTerrainTextures>;

using AreaTypes = Reflect::Types<class SpawnArea, class FlexCollider, class SpawnAreaBounds, class BaseSpline,
                                 class SpawnOnTrigger, class SpawnPlaceholder>;

using WaveTypes =
    Reflect::Types<class WaveSpawner, class WaveTrigger, class WaveManager, class LevelManager, class WaveEscalation,
                   class WaveItemCompleteListener, class WaveItemRepeatConditional, class WaveTracker,
                   class WaveWarning, class ActivateWaveTrigger, class WaveItemEventListener>;

using ExtraTypes =
    Reflect::Types<class SpawnTrackerManager, class SpawnTracker, class PlayerSpawner, class PlayerSpawn,
                   class RegionNameAnimator, class Inventory, class EldrithSpawnerDebug, class RangedActivate>;

// A list is only an alias and has no effect until its Register call runs, so a new list needs a
// line here as well as its declaration above. A new type in an existing list needs no change here.
// Take care with the spelling in the lists: a name that matches no class is not rejected where it
// is written, because the class keyword simply declares a new, incomplete class of that name.
void RegisterSpawnerTypes()
{
    DataTypes::Register();
    PoolTypes::Register();
    GlobalTypes::Register();
    ClockTypes::Register();
    WeatherTypes::Register();
    QuestTypes::Register();
    ActionTypes::Register();
    SpawnedTypes::Register();
    WorldTypes::Register();
    AreaTypes::Register();
    WaveTypes::Register();
    ExtraTypes::Register();
}

}  // namespace Quorvath
