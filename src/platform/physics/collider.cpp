/*
 * Works out a collider's shape in the world from its object's pose, afresh at each call, and tells
 * the physics world when that shape or its grouping may have changed. The first enabling makes the
 * proxy, which is kept while the collider is switched off and used again afterwards. The setters
 * end in OnRegrouped, which does nothing until the component runs.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/reflect/reflect.h"
#include "platform/terrain/terrain.h"

namespace Quorvath {

REFLECT(Collider, PRIORITY(-900), FIELDS(isTrigger, center), PROPERTY(isTrigger, IsTrigger, SetTrigger),
        PROPERTY(center, Center, SetCenter), OPERATIONS(WorldBounds, ClosestPoint));
REFLECT(BoxCollider, BASE(Collider), FIELDS(size), PROPERTY(size, Size, SetSize));
REFLECT(RoundCollider, BASE(Collider), FIELDS(radius), PROPERTY(radius, Radius, SetRadius));
REFLECT(SphereCollider, BASE(RoundCollider));
REFLECT(CapsuleCollider, BASE(RoundCollider), FIELDS(height), PROPERTY(height, Height, SetHeight));
REFLECT(CircleCollider2D, BASE(RoundCollider));
REFLECT(TerrainCollider, BASE(Collider));

Collider::Collider() = default;

Collider::~Collider() = default;

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    if (!IsFinite(point))
        return WorldShape().center;
    const Geometry::Approach gap = Geometry::GapBetween(Shape::Sphere(point, 0), WorldShape());
    return gap.distance > 0 ? gap.point : point;
}

Ref<RigidBody> Collider::Body() const
{
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        // A body that is switched off is passed over, and the search goes on above it.
        if (const Ref<RigidBody> body = object->Get<RigidBody>(); body && body->IsRunning())
            return body;
    }
    return {};
}

void Collider::OnEnable()
{
    if (!proxy_)
        proxy_ = std::make_unique<Proxy>(*this);
    Collider::OnRegrouped();
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*proxy_);
}

void Collider::OnMoved()
{
    PhysicsWorld::Get().NoteMoved(*proxy_);
}

void Collider::OnRegrouped()
{
    // Before the first enabling there is no proxy to hand over.
    if (IsRunning())
        PhysicsWorld::Get().NoteRegrouped(*proxy_);
}

Shape BoxCollider::WorldShape() const
{
    const Pose& pose = Owner().WorldPose();
    // A mirrored object has a negative scale: size 2 at scale -3 still gives a half of 3.
    return {pose.Apply(center), pose.rotation, glm::abs(size * pose.scale) / 2.0f};
}

Shape SphereCollider::WorldShape() const
{
    const Pose& pose = Owner().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    return Shape::Sphere(pose.Apply(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::WorldShape() const
{
    const Pose& pose = Owner().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    const float scaledRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 at scale 1 leave a half shaft of 0.5. Where the caps alone exceed
    // the height, it is 0 and the shape is a sphere.
    const float halfShaft = std::max(height * scale.y / 2 - scaledRadius, 0.0f);
    return {pose.Apply(center), pose.rotation, {0, halfShaft, 0}, scaledRadius};
}

Shape CircleCollider2D::WorldShape() const
{
    const Pose& pose = Owner().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    // Dropping z puts the circles into one plane, whatever the depth of their objects.
    return Shape::Sphere(Vec3(Vec2(pose.Apply(center)), 0), std::abs(radius) * std::max(scale.x, scale.y));
}

Shape TerrainCollider::WorldShape() const
{
    const Ref<Terrain> terrain = Owner().Get<Terrain>();
    if (!terrain || !terrain->data)
        ReportFault(*this, "there is no Terrain with data on this object");
    // Only the object's position counts here, not its rotation or scale.
    return {.center = Owner().Position(), .terrain = terrain ? terrain->data.Get() : nullptr};
}

}  // namespace Quorvath
