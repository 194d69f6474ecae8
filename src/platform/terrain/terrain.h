#pragma once

#include <span>

#include "platform/scene/component.h"
#include "platform/terrain/terrain_data.h"

namespace Quorvath {

/// Ground that stretches along x and z from its object's position. It neither turns nor scales.
class Terrain : public Component {
public:
    Ref<TerrainData> data;

    /// The running terrains that have data, in the order in which they were switched on.
    static std::span<const Ref<Terrain>> Active();

    Bounds WorldBounds() const;
    /// The world height of the ground below or above a point; beyond the edge, that of the edge.
    float HeightAt(Vec3 point) const;
    /// Where a point lies on the map of layer weights, in cells.
    Vec2 ToCells(Vec3 point) const;
    /// Replaces `weights` with those of the cell that holds the point, one for each layer.
    void WeightsAt(Vec3 point, std::vector<float>& weights) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvath
