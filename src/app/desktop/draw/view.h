#pragma once

#include <array>

#include "platform/render/frustum.h"
#include "platform/render/renderer.h"

namespace Quorvath::Desktop {

inline constexpr int MostPointLights = 16;
inline constexpr int MostCascades = 2;

/// What every shader of the world knows, laid out as their block `View`. A w is unused unless it is described.
struct ViewUniforms {
    Mat4 toClip;
    std::array<Mat4, MostCascades> toShadow;
    /// w is the distance at which the fog closes.
    Vec4 eye;
    /// From the middle of the screen to its right and top edges, one metre ahead.
    Vec4 right;
    Vec4 up;
    Vec4 forward;
    /// Toward where the light comes from; w is the width of a texel of the nearest shadows, in metres.
    Vec4 toLight;
    /// Toward where the sun or the moon is seen; w is 1 by night and 0 by day.
    Vec4 toSun;
    Vec4 sunlight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 horizon;
    Vec4 zenith;
    /// Measured from the eye; w is one over the squared range.
    std::array<Vec4, MostPointLights> lampPlaces;
    std::array<Vec4, MostPointLights> lampColors;
};

/// What one pass over the world takes in.
struct Sight {
    Frustum frustum;
    Vec3 eye;
    /// Where the fog closes.
    float range;
    LayerMask layers;
    bool isForShadows = false;

    /// `bounds` are the renderer's own, as they were when measured.
    bool Takes(const Renderer& renderer, const Bounds& bounds) const
    {
        // A thing one metre across is a speck at half the range.
        const float reach = range * std::min(0.35f + 0.13f * Length(bounds.size), 1.0f);
        return bounds.DistanceTo(eye) < reach && frustum.Touches(bounds) && (renderer.castShadows || !isForShadows) &&
               layers.Has(renderer.Owner().Layer()) && (isForShadows || !renderer.IsHiddenFrom(eye, bounds));
    }
};

inline Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Quorvath::Desktop
