#pragma once

#include <vector>

#include "spawner/biomes/biome.h"
#include "spawner/data/rule_data.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

/// A biome made of rules about the ground under a point: its textures, the volumes it lies in, the layer below it and
/// its height.
class BiomeTerrain : public Biome {
public:
    EldrithSpawnerTypes::FilterClause _filterClause = EldrithSpawnerTypes::FilterClause::All;
    std::vector<TextureRuleData> _textureRules;
    std::vector<VolumeRuleData> _volumeRules;
    std::vector<LayerRuleData> _layerRules;
    bool _useElevationRange = false;
    /// Minimum and maximum, both allowed.
    Vec2 _elevationRange{0, 1000};
    /// The ground comes from a mesh without texture layers, so no terrain is looked up.
    bool _useMeshTerrain = false;

    EldrithSpawnerTypes::FilterClause FilterClause() const { return _filterClause; }
    const std::vector<TextureRuleData>& TextureRules() const { return _textureRules; }
    const std::vector<VolumeRuleData>& VolumeRules() const { return _volumeRules; }
    const std::vector<LayerRuleData>& LayerRules() const { return _layerRules; }
    bool UseElevationRange() const { return _useElevationRange; }
    void SetUseElevationRange(bool useElevationRange) { _useElevationRange = useElevationRange; }
    Vec2 ElevationRange() const { return _elevationRange; }
    void SetElevationRange(Vec2 elevationRange) { _elevationRange = elevationRange; }

    void Initialize() override {}
    /// The rules hold, or there are none, and the height lies in the range when that is asked for.
    bool IsInBiome(Vec3 spawnPos) override;
    /// The texture, volume and layer rules, in that order.
    bool CheckFilters(Vec3 spawnPos);

private:
    enum class Verdict { Undecided, In, Out };

    Verdict CheckTextureRules(Vec3 spawnPos, bool& answer);
    /// Every texture rule includes, and one of their layers has no weight at the point.
    bool MissesIncludedLayer() const;
    /// The rules of one texture layer at the point; `all` when every rule must hold.
    Verdict CheckTextureRulesAt(int layer, bool all) const;
    bool CheckVolumeRules(Vec3 spawnPos) const;
    Verdict CheckLayerRules(Vec3 spawnPos) const;

    std::vector<float> weights_;
};

}  // namespace Quorvath
