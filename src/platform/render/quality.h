#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/render_pipeline.h"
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
    /// Those that the device offers, from the lowest to the highest.
    static std::span<const QualityLevel> Levels();

    int Level() const { return level_; }
    const QualityLevel& Current() const;
    /// Takes the nearest level that there is, with its anti-aliasing and shadow cascades.
    void SetLevel(int level);

    /// For a slow device: offers no level above that one, and draws the 3D picture with at most that many pixels.
    void LimitTo(int highestLevel, Vec2 largestPicture);
    /// The size of the 3D picture on a screen of that size.
    Vec2 PictureSize(Vec2 screen) const;

    /// Samples a pixel; 0 for none.
    int antiAliasing = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enabled;
    int bonesPerVertex = 4;
    int shadowCascades = 0;
    int textureMipLimit = 0;
    int vSyncCount = 1;
    /// What draws the scene; none for the built-in drawing.
    Ref<RenderPipeline> renderPipeline;

private:
    int level_ = 0;
    int highestLevel_;
    float mostPixels_ = std::numeric_limits<float>::infinity();
};

}  // namespace Quorvath
