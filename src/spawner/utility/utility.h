#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

class BaseQuest;
class BaseQuestManager;
class EldrithSpawner;
class IGameTime;
class ISpawnable;
class SpawnableSettingsObject;
class Terrain;

/// The spawner's placement, terrain and text helpers, and the name lists that its authoring tools offer.
class Utility {
public:
    using SpawnMode = EldrithSpawnerTypes::SpawnMode;
    using SpawnAxes = EldrithSpawnerTypes::SpawnAxes;

    // Random placement.

    /// A point between the two distances from `origin`: on the ground plane in 3D, in the XY plane in 2D.
    static Vec3 GetRandomPos(float minRange, float maxRange, Vec3 origin, SpawnMode spawnMode = SpawnMode::SpawnIn3D,
                             SpawnAxes spawnAxes = SpawnAxes::XY);
    /// Two independent draws inside the box, on the two axes of the spawn plane.
    static Vec2 GetRandomPosInBounds(const Bounds& bounds, SpawnMode spawnMode = SpawnMode::SpawnIn3D,
                                     SpawnAxes spawnAxes = SpawnAxes::XY);

    // Terrain.

    /// The first active terrain whose box holds the point; none with generated terrain.
    static Ref<Terrain> TerrainContaining(Vec3 spawnPos, bool useGeneratedTerrain = false);
    /// The point in cells of the terrain's map of layer weights.
    static Vec2 ConvertPosition(const Terrain& terrain, Vec3 checkPosition);
    /// Replaces `weights` with those of the cell that holds the point, one a layer; a point on the far edge reads the
    /// last cell.
    static void CheckTextures(const Terrain& terrain, Vec3 checkPos, std::vector<float>& weights);
    static std::vector<float> CheckTextures(const Terrain& terrain, Vec3 checkPos);
    /// Degrees between the ground's normal under the point and the up axis; 0 where nothing is found.
    static float GetSlopeAngle(Vec3 origin, LayerMask ignoreLayers, float radius = 0.25f, float distance = 1.25f);
    /// The height of the first surface below a point seen from `range` above it, or `y` where there is none.
    static float GetAdjustedYPos(float x, float y, float z, float range = 30);
    /// The nearest point of the navigation mesh within 2 units.
    static Vec3 ValidateNavMeshPosition(Vec3 navPos, bool& isValid);
    /// The lowest and highest height of the active terrains, computed once.
    static Vec2 GetTerrainMinMax();

    // Time and text.

    static std::string BuildTimeString(float timeValue);
    static std::string BuildDateString(IGameTime& gameTime);
    /// Game hours that pass in so many real seconds on the spawner's clock; 0 without one.
    static float GameTimeElapsed(float realtimeSeconds);
    /// The database's window of that name runs from 0 to 23.99.
    static bool IsTimeOfDayAllDay(std::string_view timeOfDayName);

    // Spawned-object presets.

    static void AddSpawnActionComponentByName(std::string_view scriptName, Object& gameObject);
    static void ImportSpawnableSettings(ISpawnable& spawnable, const SpawnableSettingsObject& spawnableSettings);
    static void ExportSpawnableSettings(ISpawnable& spawnable);

    // Name lists for the authoring tools.

    static void FindSpawnerComponents();
    static void InitTODNames();
    static void InitSpawnCategoryNames();
    static void InitWeatherConditionNames();
    static void InitTextureNames();
    static void InitQuestData();

    static Ref<EldrithSpawner> Spawner();
    /// Empty until first filled.
    static const std::optional<std::vector<std::string>>& TimeOfDayNames();
    static const std::optional<std::vector<std::string>>& SpawnCategoryNames();
    static const std::vector<std::string>& WeatherConditionNames();
    static const std::vector<std::string>& TextureNames();
    static Ref<BaseQuestManager> QuestManager();
    static const std::vector<std::string>& QuestNames();

    // General operations.

    template <class T>
    static void MoveItemUp(std::vector<T>& list, int index)
    {
        if (index > 0 && index < static_cast<int>(list.size()))
            Swap(list, index, index - 1);
    }

    template <class T>
    static void MoveItemDown(std::vector<T>& list, int index)
    {
        if (index >= 0 && index + 1 < static_cast<int>(list.size()))
            Swap(list, index, index + 1);
    }

    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB)
    {
        std::swap(list.at(indexA), list.at(indexB));
    }

    /// The items in random order; the given list is left empty.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T>& list)
    {
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        while (!list.empty()) {
            const int index = Random().Range(0, static_cast<int>(list.size()));
            shuffled.push_back(std::move(list[index]));
            list.erase(list.begin() + index);
        }
        return shuffled;
    }

    /// Within the smallest positive float of each other.
    static bool IsEqual(float a, float b);
    /// The last of the parent and its active descendants whose upper-cased name holds one of the names.
    static Ref<Object> GetTransform(Object& parent, std::string_view xformName);
    static Ref<Object> GetTransform(Object& parent, std::span<const std::string> xformNames);
    /// The box around the object's position and every active renderer below it.
    static Bounds CalculateBounds(Object& someObject);
    static Object& GetSuperParent(Object& someObject);
};

}  // namespace Quorvath
