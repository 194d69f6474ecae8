/*
 * Plays pooled explosion particles and sets off explosive charges. The two spawning components
 * look up the same pool object by name at the start, so it must exist by then. Spawned particles
 * start their own timer on their first frame and go back to the pool after 4 seconds.
 */
#include "game/cash/explosions.h"

#include "game/conventions.h"
#include "platform/kits/character/health/explosive.h"
#include "platform/kits/character/health/health.h"
#include "platform/kits/pooling/pooling.h"
#include "platform/reflect/reflect.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

constexpr float ParticlesLast = 4;
constexpr std::string_view ChargeName = "explosion";

}  // namespace

REFLECT(ExplosionParticles, FIELDS(thisVehicle, _healthController, isExploded, particles, myPoolManager),
        OPERATIONS(ExplosionParticlesOn));
REFLECT(SpawnExplosionParticles, FIELDS(particle, myPool), OPERATIONS(OnParticles));
REFLECT(DespawnExplosionParticles, FIELDS(isInvoked), OPERATIONS(OffParticles));
REFLECT(ActivateExplosion, FIELDS(explosionPrefab, explosionChild, _explosive), OPERATIONS(ActivateExplosionForce));

void ExplosionParticles::OnStart()
{
    myPoolManager = *FindByName(ExplosionPoolName);
}

void ExplosionParticles::ExplosionParticlesOn()
{
    constexpr Vec3 TemplateScale{1, 1, 1};
    EldrithSpawner::Instance->PoolManager->Spawn(particles, thisVehicle->Position(), thisVehicle->Rotation(),
                                                 myPoolManager, 1, 1, TemplateScale);
}

void SpawnExplosionParticles::OnStart()
{
    myPool = *FindByName(ExplosionPoolName);
}

void SpawnExplosionParticles::OnParticles()
{
    Pooling::Spawn(particle, Owner().Position(), Owner().Rotation(), myPool);
}

void DespawnExplosionParticles::OnFrame()
{
    if (!std::exchange(isInvoked, true))
        CallLater("OffParticles", ParticlesLast);
}

void DespawnExplosionParticles::OffParticles()
{
    Pooling::Despawn(Owner(), true);
}

void DespawnExplosionParticles::OnDisable()
{
    // A call left pending could end the particles' next use early, and clearing the flag lets that
    // use start its own timer.
    CancelCall("OffParticles");
    isInvoked = false;
}

void ActivateExplosion::ActivateExplosionForce()
{
    explosionChild = Owner().FindChild(ChargeName);
    _explosive = explosionChild->Get<Explosive>();
    // The charge is detached before it goes off, so the next FindChild cannot return the spent
    // one.
    explosionChild->SetParent({});
    _explosive->Activate();

    const Ref<Object> fresh = Instantiate(explosionPrefab, Owner());
    // The replacement must carry this name, because the next activation finds it that way.
    fresh->SetName(ChargeName);
    // Only the scale is passed on, so the template's own position and rotation give way to the
    // pose's defaults.
    fresh->SetLocalPose({.scale = fresh->LocalScale()});
}

}  // namespace Quorvath
