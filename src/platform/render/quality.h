#pragma once

#include <span>
#include <string_view>

#include "platform/scene/engine.h"

namespace Quorvath {

enum class AnisotropicFiltering { Disabled, Enabled, Forced };

/// What one quality level stands for.
struct QualityLevel {
    std::string_view name;
    /// The size of the 3D picture as a fraction of the screen's. The UI is always drawn in full.
    float renderScale;
    /// Where the fog closes, in metres.
    float viewDistance;
    /// The side of the shadow map in texels; 0 for no shadows.
    int shadowSize;
    int pointLights;
    int antiAliasing;
    int shadowCascades;
};

/// The player's choices of picture quality.
class Quality : public Service {
public:
    Quality();

    static Quality& Get() { return Engine::Get<Quality>(); }
    /// From the lowest to the highest.
    static std::span<const QualityLevel> Levels();

    int Level() const { return level_; }
    const QualityLevel& Current() const { return Levels()[static_cast<std::size_t>(level_)]; }
    /// Takes the nearest level that there is, with its anti-aliasing and shadow cascades.
    void SetLevel(int level);

    /// Samples a pixel; 0 for none.
    int antiAliasing = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enabled;
    int bonesPerVertex = 4;
    int shadowCascades = 0;
    int textureMipLimit = 0;
    int vSyncCount = 1;

private:
    int level_ = 0;
};

}  // namespace Quorvath
