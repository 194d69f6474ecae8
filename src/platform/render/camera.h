#pragma once

#include <limits>

#include "platform/scene/census.h"

namespace Quorvath {

enum class DepthTextureMode { None, Depth };

/// A perspective view along its object's z axis, which fills the screen.
class Camera : public Counted<Camera> {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.2f;
    float farClip = 400;
    /// Of the running cameras, the screen shows the one with the greatest depth, or else the last to be enabled.
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// The first running camera with the main tag; empty when there is none.
    static Ref<Camera> Main();
    /// The camera that the screen shows.
    static Ref<Camera> Shown();
    /// The running camera that was enabled first.
    static Ref<Camera> First();

    /// x and y run from 0 to 1, from the bottom left corner; z is the depth in metres, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// As WorldToViewport, with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// Leaves out what lies beyond `farClip` or `limit`, whichever is nearer.
    Mat4 WorldToClip(float limit = std::numeric_limits<float>::max()) const;
    /// Half the width and height of the view, one metre ahead.
    Vec2 Spread() const;
};

}  // namespace Quorvath
