/*
 * Plays a spawn by driving a dissolve amount from 1 down to 0 on the object's materials, and a
 * despawn by driving it back up to 1. OnCreate gathers the materials for `_dissolveKeyword`, and
 * both actions then hand Perform their switch, their started event, whether there are materials at
 * all, the effect to play and the completion call.
 */
#include "spawner/actions/spawn_action_dissolver.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float Whole = 0;
constexpr float Gone = 1;

void WriteAmount(Material& material, const std::string& property, float amount)
{
    material.SetFloat(property, amount);
}

}  // namespace

REFLECT(SpawnAction_Dissolver, BASE(MaterialSpawnAction),
        FIELDS(_dissolveKeyword, _materializeLength, _dissolveDelay, _dissolveLength),
        PROPERTY(DissolveKeyword, GetDissolveKeyword, SetDissolveKeyword),
        OPERATIONS(SetDissolveKeyword, GetDissolveKeyword, SetMaterializeLength, GetMaterializeLength,
                   SetDissolveLength, GetDissolveLength));

void SpawnAction_Dissolver::OnCreate()
{
    _materials.Collect(Owner(), _dissolveKeyword);
}

void SpawnAction_Dissolver::PerformSpawnAction()
{
    Perform(
        _spawnActionEnabled, OnSpawnActionStarted, !_materials.IsEmpty(),
        [this] {
            _materials.EnableRenderers();
            // Every material is set to gone before the tween takes over, so that an object used
            // again does not show whole for a moment with the amount left from its last spawn.
            for (const AnimatedMaterial& entry : _materials.materials)
                WriteAmount(*entry.material, _dissolveKeyword, Gone);
            TweenAll(_materials, {WriteAmount, _dissolveKeyword, 0, Gone, Whole, _materializeLength}, Effect::Spawn);
        },
        [this] { SpawnActionComplete(); });
}

void SpawnAction_Dissolver::PerformDespawnAction()
{
    Perform(
        _despawnActionEnabled, OnDespawnActionStarted, !_materials.IsEmpty(),
        [this] {
            TweenAll(_materials, {WriteAmount, _dissolveKeyword, _dissolveDelay, Whole, Gone, _dissolveLength},
                     Effect::Despawn);
        },
        [this] { DespawnActionComplete(); });
}

}  // namespace Quorvath
