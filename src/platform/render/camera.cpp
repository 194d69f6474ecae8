/*
 * Chooses among the running cameras and maps points between the world, the viewport, the screen
 * and clip space. Each choice is one pass over Census<Camera>. The mappings share EyeOf and
 * Spread, so that a point projected and a point drawn land in the same place.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"

namespace Quorvath {
namespace {

/// Nothing is projected from closer than this.
constexpr float LeastDepth = 1e-4f;

/// A camera's scale plays no part in what it sees.
Pose EyeOf(const Camera& camera)
{
    return {camera.Owner().Position(), camera.Owner().Rotation()};
}

template <class Test>
Ref<Camera> FirstCamera(Test test)
{
    Camera* found = nullptr;
    Census<Camera>::Visit([&](Camera& camera) { found = !found && test(camera) ? &camera : found; });
    return found;
}

}  // namespace

REFLECT_ENUM(DepthTextureMode, None, Depth);
REFLECT(Camera, FIELDS(fieldOfView, nearClip, farClip, depth, cullingMask, depthTextureMode),
        OPERATIONS(WorldToViewport, WorldToScreen, ViewportToWorld));

Ref<Camera> Camera::Main()
{
    return FirstCamera([](const Camera& camera) { return camera.Owner().HasTag(MainTag); });
}

Ref<Camera> Camera::First()
{
    return FirstCamera([](const Camera&) { return true; });
}

Ref<Camera> Camera::Shown()
{
    Camera* top = nullptr;
    // With `>=`, the later visited of two equal depths wins.
    Census<Camera>::Visit([&](Camera& camera) { top = !top || camera.depth >= top->depth ? &camera : top; });
    return top;
}

Vec2 Camera::Spread() const
{
    const Vec2 screen = Screen::Get().Size();
    // The clamp keeps the tangent positive and finite. At 60 degrees on a 16:9 screen the result
    // is about 1.03 by 0.58.
    const float height = std::tan(Radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
    return {height * screen.x / screen.y, height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = EyeOf(*this).Undo(point);
    // Avoids dividing by zero in the camera's own plane; the depth returned is still the true one.
    const float divisor = std::abs(seen.z) < LeastDepth ? LeastDepth : seen.z;
    return {Vec2(seen) / (Spread() * divisor) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(Screen::Get().Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    return EyeOf(*this).Apply(Vec3((Vec2(point) * 2.0f - 1.0f) * Spread() * point.z, point.z));
}

Mat4 Camera::WorldToClip(float limit) const
{
    const float from = std::max(nearClip, LeastDepth);
    // Keeps the depth range from being empty: with a near plane of 0.2 and a limit of 0.1, the far
    // plane is at 0.4.
    const float to = std::max(std::min(farClip, limit), from * 2);
    const Vec2 half = Spread() * from;
    const Pose eye = EyeOf(*this);
    // The inverse of the eye's pose. The conjugate inverts the rotation only because that has unit
    // length.
    const Pose view{eye.Undo(Vec3()), glm::conjugate(eye.rotation)};
    // The library's projection looks along -z.
    const Pose turnAround{.scale = {1, 1, -1}};
    return glm::frustum(-half.x, half.x, -half.y, half.y, from, to) * turnAround.Matrix() * view.Matrix();
}

}  // namespace Quorvath
