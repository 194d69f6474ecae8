#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Renderer;

namespace FrustumCullingSpace {

/// Marks a probe of a culled object.
class FrustumCullingEdge : public Component {
public:
    void OnDrawMarkers() override;
};

/// An object that the scene's culling switches off while none of its four probes is in view.
class FrustumCullingObject : public Component {
public:
    static constexpr std::size_t EdgeCount = 4;

    Ref<Renderer> renderer;
    /// It has switched its target off.
    bool turnedOff = false;
    /// The probes: top, bottom, right and left.
    std::vector<Ref<Object>> edges = std::vector<Ref<Object>>(EdgeCount);
    bool showEdges = true;

    /// Makes four new probes, at the sides of a box of the object's own scale.
    void BuildEdges();
    bool CheckIfEdgesBuilt() const;
    const std::vector<Ref<Object>>& GetEdges() const { return edges; }
    /// With `root`, these switch the topmost object above it instead.
    void DisableObject(bool root) { Switch(false, root); }
    void EnableObject(bool root) { Switch(true, root); }

    void OnStart() override;
    void OnDrawMarkers() override;

private:
    void Switch(bool on, bool root);
    void ReportMissingEdges() const;
};

}  // namespace FrustumCullingSpace
}  // namespace Quorvath
