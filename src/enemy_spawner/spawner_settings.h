#pragma once

#include <optional>

#include "enemy_spawner/refiller.h"
#include "platform/kits/character/inventory/item.h"

namespace Quorvath {
class PatrolRoute;
class Terrain;
class TerrainData;
class Text;
}  // namespace Quorvath

namespace Halvenpike {

/// The designers' index of a scene's spawners and groups. It does nothing in play.
class vFsmAISpawner : public Component {
public:
    std::string GroupName;
    int GroupToEdit = 0;
    std::vector<Ref<vSpawnerSettings>> ClickHereSpawnerSettingsList;
    std::vector<Ref<vGroupAI>> GroupAIs;
};

/// Fills an area with enemies or items and keeps it topped up, without end or in waves.
class vSpawnerSettings : public Refiller {
public:
    vPositionType SpawnPosition = vPositionType::Manual;
    vSpawnerType TypeSpawn = vSpawnerType::ContinuousSpawner;
    /// Refills after any death, rather than after the last.
    bool KeepMaxSpawn = false;
    /// Given to every enemy that is made.
    Ref<PatrolRoute> WaypointArea;
    /// The dead are destroyed rather than switched off. Not for a pool.
    bool DestroyGameObject = false;

    int WavesSpawnerAmount = 0;
    std::vector<vWave> Waves;
    Ref<Text> TextTime;
    Ref<Text> TextWave;

    std::vector<Ref<Object>> TransfornManualPositionSpawn;
    std::vector<std::optional<vSpanerZone>> ZoneToSpawn;

    Ref<Terrain> TerrainData;
    std::vector<Vec3> possibleTreeSites;
    vPlacingSetting placing = vPlacingSetting::UseMinimumThresholdOnly;
    /// The lower and the upper limit of height.
    float AttitudeToStartPlacing = 0;
    float AttitudeToStopPlacing = 0;

    bool EnableLootsystem = false;
    /// The loot, or what an item spawner lays out.
    std::vector<vLootType> table;
    /// The template of the loot's container, with an `ItemCollection`.
    Ref<Object> collectionObject;

    Callbacks<> onSpawn;
    Callbacks<> onWaveStart;
    /// Once, when every wave has come and only bosses are left alive.
    Callbacks<> onWaveEnd;
    Callbacks<> onPlayerEnterRadiusAreaSpawner;
    Callbacks<> onPlayerExitRadiusAreaSpawner;
    /// A container of loot was made.
    Callbacks<> onCreate;

    std::vector<vFsmAI> PoolingSpawnedList;
    /// The number of waves started.
    int ControlWave = 0;
    /// `onWaveEnd` is still to come.
    bool Eject1 = true;
    int indexOfDestination = 0;
    float objectPositionTerrain = 0;
    Vec3 treeSite;

    // The designers' aids, which do nothing in play.
    Color AIDetectPlayerGizmoColor = Colors::Blue;
    Color RadiusGizmoColor = Colors::Blue;
    Color ZoneGizmoColor = Colors::Black;
    int IDPositionList = 0;
    Ref<vFsmAISpawner> AISpawner;
    Vec3 terrainPos;
    Ref<Quorvath::TerrainData> terrainData;
    std::vector<std::string> LayersNames;
    float mTerrainWidth = 0;
    float mTerrainLength = 0;
    int TextureToPutObjectOn = 0;
    Ref<Sprite> LayerPreview;
    Ref<ItemCatalogue> itemListData;
    bool useFilter = false;
    std::vector<ItemKind> filter;

    vSpawnerSettings();

    void CreatePool() override;
    void RemoveDeadPooling() override;
    void incrementObjectsDestroyed() override;
    void UpdateTimer() { Tick(); }
    void WriteTimer(int minutesLeft, int secondsLeft);
    void spawnObjects() override;
    void GetPooledObject() override;
    void NewPosition() override;

    vFsmAI PickLootDropFSMAIPrefabsWave() { return PickByRate(TemplatesOf(WaveGroup())); }
    int GetMaxIndexWave();
    void PickNoFSMAIPrefabsWave() { _ai = PickInTurn(TemplatesOf(WaveGroup())); }

    void OnStart() override;
    void OnFrame() override;
    void OnDrawMarkers() override;

private:
    vSpawnerSettings& Controller() override { return *this; }
    std::vector<vFsmAI>& Made() override { return PoolingSpawnedList; }
    void Watch(Object& object, bool isBoss) override;
    std::string_view TickName() const override { return "UpdateTimer"; }
    void ShowCountdown() override;

    bool HasWaves() const { return TypeSpawn == vSpawnerType::WavesSpawner; }
    bool HasZones() const { return SpawnPosition == vPositionType::MultipleZones; }
    Ref<vGroupAI> WaveGroup() const;

    void WatchManualPoints();
    void OpenZone(const vSpanerZone& row);
    void CheckForRefill();
    /// Chooses the size of a batch. False when there is no wave or no place for it.
    bool PlanBatch();
    void StartWave();

    bool HasPlaces();
    void PlaceAtManualPoint();
    void PlaceOnTerrain();
};

}  // namespace Halvenpike
