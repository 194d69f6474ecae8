/*
 * Hides its objects at creation and shows them while the player is inside a trigger that it builds
 * itself. The trigger starts disabled and is armed a short while after the start; from then on its
 * enter and exit events switch _isTriggered and the objects together.
 */
#include "spawner/extras/ranged_activate.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(RangedActivate, FIELDS(_activateRange, _activateObjects, _collider, _isTriggered));

void RangedActivate::OnCreate()
{
    // The spawner's mode decides between a 3D and a 2D collider, so the spawner's Instance must be
    // set before this component is created.
    const bool is3D = EldrithSpawner::Instance->_spawnMode == EldrithSpawnerTypes::SpawnMode::SpawnIn3D;
    _collider = Owner().Add<FlexCollider>();
    _collider->CreateCollider(is3D);
    _collider->SetRadius(_activateRange);
    _collider->SetTrigger(true);
    _collider->SetColliderEnabled(false);
    Owner().SetLayer(Layers::IgnoreRaycast);
    ShowObjects(false);
}

void RangedActivate::OnStart()
{
    Start("ArmTrigger", ArmTrigger());
}

void RangedActivate::OnTriggerEnter(Collider& other)
{
    // A further entry while the objects are already shown changes nothing.
    if (_isTriggered || !IsPlayer(other))
        return;
    _isTriggered = true;
    ShowObjects(true);
}

void RangedActivate::OnTriggerExit(Collider& other)
{
    if (!_isTriggered || !IsPlayer(other))
        return;
    _isTriggered = false;
    ShowObjects(false);
}

Routine RangedActivate::ArmTrigger()
{
    co_await Seconds(ArmDelay);
    _collider->SetColliderEnabled(true);
}

bool RangedActivate::IsPlayer(const Collider& other) const
{
    return other.Owner().HasTag(EldrithSpawner::Instance->PlayerTag());
}

void RangedActivate::ShowObjects(bool show)
{
    for (const Ref<Object>& object : _activateObjects)
        object->SetActive(show);
}

}  // namespace Quorvath
