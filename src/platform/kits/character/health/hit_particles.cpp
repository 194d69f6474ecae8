/*
 * Listens to the nearest receiver on or above its object and replays the particles at every hit
 * unless locked.
 */
#include "platform/kits/character/health/hit_particles.h"

#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"

namespace Quorvath {

REFLECT(HitParticles, FIELDS(particles, locked));

void HitParticles::OnCreate()
{
    if (const Ref<DamageReceiver> receiver = Owner().GetInParents<DamageReceiver>())
        receiver->OnReceiveDamage().Add(this, &HitParticles::Show);
}

void HitParticles::Show(const Damage& damage)
{
    if (locked || !particles)
        return;
    // Particles on this very object play in place, since moving them would move the object too.
    if (&particles->Owner() != &Owner())
        particles->Owner().SetPosition(damage.point);
    particles->Play();
}

}  // namespace Quorvath
