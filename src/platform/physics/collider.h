#pragma once

#include <memory>

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace Quorvath {

class RigidBody;
struct Proxy;

/// The first touch between a simulated body and something solid, as one of the two sees it.
struct Collision {
    Ref<Collider> other;
    Vec3 point;
    /// Points away from the other.
    Vec3 normal;
    /// The other's velocity less one's own, just before the touch.
    Vec3 relativeVelocity;
};

/// Gives an object a shape that casts hit and that is either solid or a trigger. Once it runs, change it through its
/// setters.
///
/// A trigger and whatever overlaps it, another trigger too, tell both their objects and those of their rigid bodies.
/// A collider that is switched off drops its contacts without an exit, and enters anew when it comes back.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().Box(); }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The nearest running rigid body on its object or above.
    Ref<RigidBody> Body() const;
    /// A flat collider meets only other flat ones, and no cast.
    virtual bool IsFlat() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRegrouped() override;

protected:
    template <class T>
    void Change(T& field, T value)
    {
        field = value;
        Collider::OnRegrouped();
    }

private:
    std::unique_ptr<Proxy> proxy_;
};

/// A box that turns and scales with its object.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }
    Shape WorldShape() const override;
};

/// The base of the colliders that have a radius.
class RoundCollider : public Collider {
public:
    float radius = 0.5f;

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
};

/// A sphere that grows with the largest scale of its object.
class SphereCollider : public RoundCollider {
public:
    Shape WorldShape() const override;
};

/// A capsule along its object's y axis.
class CapsuleCollider : public RoundCollider {
public:
    /// From tip to tip.
    float height = 2;

    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Shape WorldShape() const override;
};

/// A circle in the xy plane, for the triggers of a 2D game.
class CircleCollider2D : public RoundCollider {
public:
    Shape WorldShape() const override;
    bool IsFlat() const override { return true; }
};

/// Makes the `Terrain` on the same object solid.
class TerrainCollider : public Collider {
public:
    Shape WorldShape() const override;
};

}  // namespace Quorvath
