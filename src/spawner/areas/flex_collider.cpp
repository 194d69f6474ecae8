/*
 * Adds a sphere or a circle collider to the owner and forwards radius, trigger and enabled calls
 * to it. CreateCollider must come first, because the forwarding methods dereference Current
 * without a check.
 */
#include "spawner/areas/flex_collider.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(FlexCollider, FIELDS(_collider3D, _collider2D, _is3D),
        OPERATIONS(CreateCollider, Radius, SetRadius, IsTrigger, SetTrigger, Enabled, SetColliderEnabled));

void FlexCollider::CreateCollider(bool is3D)
{
    _is3D = is3D;
    if (_collider3D || _collider2D)
        Log::Error("Error: Cannot recreate FlexCollider of a different kind.");
    if (is3D)
        _collider3D = Owner().Add<SphereCollider>();
    else
        _collider2D = Owner().Add<CircleCollider2D>();
}

// Returning the shared base type spares the forwarding methods a branch of their own. The choice
// follows `_is3D`, so that flag has to match the collider that was created.
Ref<RoundCollider> FlexCollider::Current() const
{
    if (_is3D)
        return _collider3D;
    return _collider2D;
}

float FlexCollider::Radius() const
{
    return Current()->Radius();
}

void FlexCollider::SetRadius(float radius)
{
    Current()->SetRadius(radius);
}

bool FlexCollider::IsTrigger() const
{
    return Current()->IsTrigger();
}

void FlexCollider::SetTrigger(bool isTrigger)
{
    Current()->SetTrigger(isTrigger);
}

bool FlexCollider::Enabled() const
{
    return Current()->IsEnabled();
}

void FlexCollider::SetColliderEnabled(bool enabled)
{
    Current()->SetEnabled(enabled);
}

}  // namespace Quorvath
