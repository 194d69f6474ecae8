#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace Quorvath {

/// Where a cast met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the centre of the sphere, travelled.
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees. A layer mask alone converts to one.
struct QueryFilter {
    LayerMask layers = ~LayerMask::Of(Layers::IgnoreRaycast);
    Triggers triggers = Triggers::Hit;
    /// Passed over, with everything below it.
    const Object* ignored = nullptr;

    QueryFilter() = default;
    QueryFilter(LayerMask mask, Triggers triggerRule = Triggers::Hit, const Object* ignoredRoot = nullptr)
        : layers(mask), triggers(triggerRule), ignored(ignoredRoot)
    {}
};

/// Questions about the colliders as they stand at this moment. A cast passes out of whatever it starts in. Input that
/// is not finite, or a direction of no length, finds nothing.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr Vec3 Gravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = Unlimited, const QueryFilter& filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = Unlimited,
                                 const QueryFilter& filter = {});

/// These replace the contents of `found` with the colliders that overlap, oldest first.
void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& found, const QueryFilter& filter = {});
void OverlapBox(Vec3 center, Vec3 size, Quat rotation, std::vector<Ref<Collider>>& found,
                const QueryFilter& filter = {});

}  // namespace Physics

}  // namespace Quorvath
