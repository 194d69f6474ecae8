#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CircleCollider2D;
class RoundCollider;
class SphereCollider;

/// A trigger that is a sphere in a 3D world and a circle in a 2D one, so that the spawners need not care which.
class FlexCollider : public Component {
public:
    Ref<SphereCollider> _collider3D;
    Ref<CircleCollider2D> _collider2D;
    bool _is3D = true;

    /// Adds the collider of the given kind to the object; a second call is a designer's mistake that is reported.
    void CreateCollider(bool is3D);

    float Radius() const;
    void SetRadius(float radius);
    bool IsTrigger() const;
    void SetTrigger(bool isTrigger);
    bool Enabled() const;
    void SetColliderEnabled(bool enabled);

private:
    /// The collider of the current kind, empty before CreateCollider.
    Ref<RoundCollider> Current() const;
};

}  // namespace Quorvath
