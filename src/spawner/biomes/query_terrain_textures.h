#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// Shows, while the game runs, the texture weights and the height under its own position, for tuning biome rules.
class QueryTerrainTextures : public Component {
public:
    bool _sceneViewMode = false;
    bool _useGeneratedTerrain = false;
    bool _useMeshTerrain = false;
    std::vector<float> textureValues;
    float elevation = 0;

    bool SceneViewMode() const { return _sceneViewMode; }

    void OnFrame() override;
};

}  // namespace Quorvath
