#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class MeshRenderer;

/// A box in which spawns are placed, drawn by a renderer that is hidden in play.
class SpawnAreaBounds : public Component {
public:
    Ref<MeshRenderer> _renderer;

    void OnStart() override;

    /// The renderer's box in the world; all zero without a renderer.
    Bounds bounds() const;
    Vec3 min() const;
    Vec3 max() const;
};

}  // namespace Quorvath
