/*
 * Decides whether a point belongs to a biome by its texture, volume and layer rules, followed by
 * its elevation range. Each texture or layer check yields a verdict that can settle the rules at
 * once or leave them undecided for the next check, while volume rules can only reject. Texture
 * weights are sampled into weights_, which the texture helpers then read, so they are valid only
 * after that sampling. A biome with no rules and no elevation range holds every point.
 */
#include "spawner/biomes/biome_terrain.h"

#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/terrain/terrain.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

using FilterClause = EldrithSpawnerTypes::FilterClause;
using FilterRule = EldrithSpawnerTypes::FilterRule;

/// The spawner's own default, for a biome in a scene without one.
constexpr float DefaultRaycastDistance = 1000;

}  // namespace

REFLECT(Biome, FIELDS(_biomeName), PROPERTY(BiomeName, BiomeName, SetBiomeName),
        OPERATIONS(BiomeName, SetBiomeName, Initialize, IsInBiome));
REFLECT(BiomeTerrain, BASE(Biome),
        FIELDS(_filterClause, _textureRules, _volumeRules, _layerRules, _useElevationRange, _elevationRange,
               _useMeshTerrain),
        PROPERTY(UseElevationRange, UseElevationRange, SetUseElevationRange),
        PROPERTY(ElevationRange, ElevationRange, SetElevationRange),
        OPERATIONS(FilterClause, UseElevationRange, SetUseElevationRange, ElevationRange, SetElevationRange,
                   CheckFilters));

bool BiomeTerrain::IsInBiome(Vec3 spawnPos)
{
    const bool hasRules = !_textureRules.empty() || !_volumeRules.empty() || !_layerRules.empty();
    if (hasRules && !CheckFilters(spawnPos))
        return false;
    // Both ends count as inside: a range of 10 to 50 accepts a height of exactly 50. Even a point
    // let in by the rules must pass this test.
    return !_useElevationRange || (_elevationRange.x <= spawnPos.y && spawnPos.y <= _elevationRange.y);
}

// The order matters, because a settled texture verdict skips the volume and layer rules. Under the
// clause that needs only one match, a matching texture rule therefore accepts a point that a
// volume would reject.
bool BiomeTerrain::CheckFilters(Vec3 spawnPos)
{
    // This stands when nothing settles the question. It stays true without texture rules or on a
    // mesh terrain, but turns false when texture rules were read and none matched under the looser
    // clause; then only a layer rule can still accept the point.
    bool answer = true;
    if (!_textureRules.empty()) {
        if (const Verdict verdict = CheckTextureRules(spawnPos, answer); verdict != Verdict::Undecided)
            return verdict == Verdict::In;
    }
    if (!CheckVolumeRules(spawnPos))
        return false;
    if (const Verdict verdict = CheckLayerRules(spawnPos); verdict != Verdict::Undecided)
        return verdict == Verdict::In;
    return answer;
}

BiomeTerrain::Verdict BiomeTerrain::CheckTextureRules(Vec3 spawnPos, bool& answer)
{
    // A mesh terrain has no texture layers, so its biomes are placed by their other rules alone.
    if (_useMeshTerrain)
        return Verdict::Undecided;
    // Texture rules need a terrain to sample, so a point off every terrain is out under either
    // clause.
    const Ref<Terrain> terrain = Utility::TerrainContaining(spawnPos, false);
    if (!terrain) {
        EldrithGlobal::DebugLogFormat(&Owner(),
                                      "IsInBiome check failed because there is no terrain at the specified position: "
                                      "({}, {}, {})",
                                      spawnPos.x, spawnPos.y, spawnPos.z);
        return Verdict::Out;
    }
    // This must come before the helpers below, which read the weights by layer index.
    Utility::CheckTextures(*terrain, spawnPos, weights_);
    const bool all = _filterClause == FilterClause::All;
    // With include rules only, a layer that is absent there rules the point out before any threshold is read.
    const bool result = all && !MissesIncludedLayer();
    for (int layer = 0; layer < static_cast<int>(weights_.size()); ++layer) {
        if (const Verdict verdict = CheckTextureRulesAt(layer, all); verdict != Verdict::Undecided)
            return verdict;
        // A missing included layer ends the loop after the first layer. Under this clause a layer
        // check can only reject or stay undecided, so the outcome is the same whichever layer
        // comes first.
        if (all && !result)
            return Verdict::Out;
    }
    answer = result;
    return Verdict::Undecided;
}

bool BiomeTerrain::MissesIncludedLayer() const
{
    const bool includesOnly = std::ranges::all_of(
        _textureRules, [](const TextureRuleData& rule) { return rule.textureRule == FilterRule::Include; });
    const int layerCount = static_cast<int>(weights_.size());
    // An index outside the sampled layers reads as weight 0 instead of going past the list, so a
    // rule for a layer the terrain lacks counts as missing.
    const auto weightOf = [&](int layer) { return layer >= 0 && layer < layerCount ? weights_[layer] : 0.0f; };
    return includesOnly && std::ranges::any_of(_textureRules, [&](const TextureRuleData& rule) {
               return weightOf(rule.textureIndex) == 0;
           });
}

// The clause changes what a rule can settle: under All a failed rule rejects, otherwise a met rule
// accepts. A weight equal to the threshold goes by the clause too: with both at 0.5, an include
// rule rejects under All and accepts otherwise, and so does an exclude rule.
BiomeTerrain::Verdict BiomeTerrain::CheckTextureRulesAt(int layer, bool all) const
{
    const float weight = weights_[layer];
    for (const TextureRuleData& rule : _textureRules) {
        if (rule.textureIndex != layer)
            continue;
        const bool include = rule.textureRule == FilterRule::Include;
        if (!all) {
            if ((include && weight >= rule.threshold) || (!include && weight <= rule.threshold))
                return Verdict::In;
            continue;
        }
        if (!include && weight >= rule.threshold) {
            EldrithGlobal::DebugLogFormat(&Owner(),
                                          "IsInBiome [{}] failed on exclude texture = {} with threshold of {}, "
                                          "influence = {}",
                                          _biomeName, rule.textureIndex, rule.threshold, weight);
            return Verdict::Out;
        }
        if (include && weight <= rule.threshold) {
            EldrithGlobal::DebugLogFormat(&Owner(),
                                          "IsInBiome failed [{}] on include texture = {} with threshold of {}, "
                                          "influence = {}",
                                          _biomeName, rule.textureIndex, rule.threshold, weight);
            return Verdict::Out;
        }
    }
    return Verdict::Undecided;
}

// The filter clause plays no part here. One rule that holds is enough, but an exclude rule that
// applies rejects at once, wherever it stands in the list.
bool BiomeTerrain::CheckVolumeRules(Vec3 spawnPos) const
{
    // A rule whose volume is missing is passed over, but it still asks for a volume: it holds nothing by itself.
    bool inside = false;
    for (const VolumeRuleData& rule : _volumeRules) {
        if (!rule.volume)
            continue;
        const Bounds box = rule.volume->WorldBounds();
        const bool deepEnough = box.Contains(spawnPos) && rule.depth > 0;
        // Depth is measured down from the top of the box. With the top at 20 and the point at 15
        // it is 5, which meets an include depth of 8 and trips an exclude depth of 3. A rule depth
        // of zero or less does neither.
        const float depth = box.Max().y - spawnPos.y;
        if (rule.filterRule == FilterRule::Exclude) {
            if (deepEnough && depth > rule.depth) {
                EldrithGlobal::DebugLogFormat(&Owner(), "IsInBiome failed [{}] on exclude volume {}", _biomeName,
                                              rule.volume->Owner().Name());
                return false;
            }
            // An exclude rule that does not reject counts as held, so a list of excludes alone can
            // pass.
            inside = true;
        } else if (deepEnough && depth <= rule.depth) {
            inside = true;
        }
    }
    if (!_volumeRules.empty() && !inside) {
        EldrithGlobal::DebugLogFormat(&Owner(), "IsInBiome failed [{}] on include for one or more volumes.",
                                      _biomeName);
        return false;
    }
    return true;
}

// Rules are tried in list order and the first layer hit settles the verdict. No hit leaves it
// undecided, and names that match no layer are skipped.
BiomeTerrain::Verdict BiomeTerrain::CheckLayerRules(Vec3 spawnPos) const
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    const float lift = spawner ? spawner->RaycastDistance() : DefaultRaycastDistance;
    for (const LayerRuleData& rule : _layerRules) {
        const int layer = Layers::IndexOf(rule.layerName);
        if (layer < 0)
            continue;
        // The ray starts above the point and has no length limit, so it also finds surfaces below
        // it: a lift of 1000 over a height of 20 starts at 1020. The mask confines it to the
        // rule's layer, so other layers in between do not block it.
        if (Physics::Raycast(spawnPos + WorldUp * lift, -WorldUp, Physics::Unlimited, LayerMask::Of(layer)))
            return rule.filterRule == FilterRule::Include ? Verdict::In : Verdict::Out;
    }
    return Verdict::Undecided;
}

}  // namespace Quorvath
