/*
 * Throws out particles and tells where each is now. A particle keeps only its start, velocity,
 * birth and life, and its place is worked out from its age when asked, so nothing is moved from
 * frame to frame. Starting a round merely notes what is owed; the late frame removes the dead,
 * throws out the whole particles due, and then ends or restarts the round.
 */
#include "platform/render/particle_system.h"

#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr int MostParticles = 2000;

// Visits the object itself first, with all its systems, and then everything below it.
template <class Call>
void ForEachSystem(const Object& object, Call call)
{
    for (Component* component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component))
            call(*system);
    }
    for (const Object* child : object.Children())
        ForEachSystem(*child, call);
}

}  // namespace

REFLECT(ParticleSystem,
        FIELDS(playOnEnable, loop, duration, burst, rate, area, spread, speed, gravity, lifetime, size, streak, color,
               endColor, glow, endOn),
        OPERATIONS(Play, Stop, Clear, IsPlaying, ParticleCount, CountWithin));

void ParticleSystem::Play()
{
    ForEachSystem(Owner(), [](ParticleSystem& system) {
        if (system.IsRunning())
            system.BeginRound();
    });
}

void ParticleSystem::Stop()
{
    // The late frame removes dead particles before it looks at this flag, so those in flight still
    // end on time.
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::Clear()
{
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.particles_.clear(); });
}

ParticleLook ParticleSystem::LookOf(int index) const
{
    const Particle& particle = At(particles_, index);
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    // Measured against the full lifetime, so a particle that a surface cuts short vanishes in the
    // middle of its fade.
    const float progress = InverseLerp(0, lifetime, age);
    // Fades slowly at first: halfway through, three quarters of the alpha are left.
    const Color faded = color.WithAlpha(color.a * (1 - progress * progress));
    return {PositionOf(particle, age), Lerp(size.x, size.y, progress),
            endColor ? Lerp(color, *endColor, progress) : faded};
}

int ParticleSystem::CountWithin(Vec3 center, Vec3 size) const
{
    const Bounds box{center, size};
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [&](const Particle& particle) {
        return box.Contains(PositionOf(particle, static_cast<float>(Time::Now() - particle.birth)));
    }));
}

void ParticleSystem::OnEnable()
{
    Counted::OnEnable();
    random_ = RandomStream(Serial() + static_cast<std::uint64_t>(Time::Ticks()));
    if (playOnEnable)
        BeginRound();
}

void ParticleSystem::OnDisable()
{
    Counted::OnDisable();
    isEmitting_ = false;
    particles_.clear();
}

// Particles come out only here, once their object has been put in its place for the frame.
void ParticleSystem::OnLateFrame()
{
    std::erase_if(particles_,
                  [this](const Particle& particle) { return Time::Now() - particle.birth >= particle.life; });
    if (!isEmitting_)
        return;

    // At 90 a second and 60 frames a second, 1.5 are owed: one comes out, and the half is carried
    // over to make two in the next frame.
    owed_ += rate * Time::Delta();
    Emit(FloorToInt(owed_));
    owed_ -= std::floor(owed_);

    // Counted after emitting, so that even a round shorter than a frame throws out its burst.
    elapsed_ += Time::Delta();
    isEmitting_ = elapsed_ < duration;
    if (!isEmitting_ && loop)
        BeginRound();
}

void ParticleSystem::BeginRound()
{
    isEmitting_ = true;
    elapsed_ = 0;
    // Keeps only the fraction, so that playing twice before the next late frame owes one burst and
    // not two.
    owed_ = std::fmod(owed_, 1.0f) + static_cast<float>(burst);
}

void ParticleSystem::Emit(int count)
{
    const Pose& pose = Owner().WorldPose();
    const auto within = [this](float width) { return (random_.Value() - 0.5f) * width; };
    // What does not fit under the limit is lost, not put off, because the late frame keeps only
    // the fraction of what was owed.
    for (int left = std::min(count, MostParticles - ParticleCount()); left > 0; --left) {
        // The cosine of the angle from the y axis. Choosing it evenly, and not the angle, spreads
        // the directions evenly over the sphere: a spread of 180 gives -1 to 1, and 60 gives 0.5
        // to 1.
        const float rise = Lerp(std::cos(Radians(spread)), 1, random_.Value());
        const float outward = std::sqrt(1 - Clamp01(rise * rise));
        const float turn = within(2 * Pi);
        const Vec3 direction{outward * std::cos(turn), rise, outward * std::sin(turn)};
        const Vec3 start{within(area.x), within(area.y), within(area.z)};
        Particle& particle = particles_.emplace_back(
            pose.Apply(start), pose.rotation * direction * (speed * random_.Range(0.5f, 1.0f)), Time::Now(), lifetime);
        // LifeOf needs the finished start and velocity, so the particle is already in the list and
        // is taken off its end again if it has no life.
        particle.life = LifeOf(particle);
        // One that would end at once is not seen.
        if (particle.life <= 0)
            particles_.pop_back();
    }
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float age) const
{
    return particle.origin + particle.velocity * age - WorldUp * (gravity * age * age / 2);
}

// Its front, and not only its centre, stops short of the surface: a streak stands upright, half of it below the
// centre. Exact for a straight way; a curved one is taken as the straight line between its ends.
float ParticleSystem::LifeOf(const Particle& particle) const
{
    if (endOn == LayerMask())
        return lifetime;
    const Vec3 death = PositionOf(particle, lifetime);
    const float length = Distance(particle.origin, death);
    const auto hit = Physics::Linecast(particle.origin, death, {endOn, Triggers::Ignore});
    // A particle that ends where it began has no way to divide by.
    if (!hit || length <= 0)
        return lifetime;
    // 1 for a way straight up or down, 0 for a level one.
    const float rise = std::abs(death.y - particle.origin.y) / length;
    const float radius = std::max(size.x, size.y) / 2;
    // Falling straight down with a width of 0.1 and a streak of 0.4, the front is 0.25 ahead of
    // the centre. If the way is 10 long and hits at 6, the particle lives for 0.575 of its
    // lifetime.
    const float front = rise * (radius + streak / 2) + std::sqrt(1 - Clamp01(rise * rise)) * radius;
    return lifetime * std::max(hit->distance - front, 0.0f) / length;
}

}  // namespace Quorvath
