#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Gives the scene its navigation mesh. The mesh covers the solid colliders that stand when the scene starts, except
/// those of rigid bodies, character bodies and agents. Each part of it is built when it is first needed.
class NavSurface : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    /// The mesh's precision along the ground.
    float cellSize = 0.25f;
    /// The layers that count at all.
    LayerMask layers = ~LayerMask::Of(Layers::Player, Layers::Enemy, Layers::CompanionAI, Layers::Triggers,
                                      Layers::Vehicle, Layers::BodyPart);
    /// Of those, the ones that are in the way but cannot be walked on, such as roofs and water.
    LayerMask unwalkableLayers = LayerMask::Of(Layers::Water);

    /// Starts afresh from the colliders as they now stand.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

/// Joins two places of the navigation mesh, at most 30 m apart, between which one cannot walk.
class OffMeshLink : public Component {
public:
    /// Either end is the link's own object when it is left empty.
    Ref<Object> start;
    Ref<Object> end;
    bool isTwoWay = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvath
