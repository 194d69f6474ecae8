#pragma once

#include "platform/core/random.h"
#include "platform/scene/census.h"
#include "platform/scene/layers.h"

namespace Quorvath {

/// One particle as it looks now.
struct ParticleLook {
    Vec3 position;
    float size = 0;
    Color color;
};

/// Throws out soft round particles, which then fly through the world on their own.
class ParticleSystem : public Counted<ParticleSystem> {
public:
    bool playOnEnable = false;
    bool loop = false;
    /// Seconds of emission.
    float duration = 1;
    /// Particles at the start of each round, and in each second.
    int burst = 0;
    float rate = 0;
    /// They start within this box around the object, up to `spread` degrees away from its y axis.
    Vec3 area;
    float spread = 180;
    /// The greatest; the slowest has half of it.
    float speed = 2;
    /// Downward, in metres a second squared.
    float gravity = 0;
    float lifetime = 1;
    /// The width at birth and at death.
    Vec2 size{0.3f, 0.3f};
    /// Metres by which each is taller than it is wide, which makes a streak of a raindrop.
    float streak = 0;
    Color color = Colors::White;
    /// Left out, the particles only fade.
    std::optional<Color> endColor;
    /// Fire and sparks shine; smoke and rain are lit by the sky.
    bool glow = false;
    /// Each ends where its way first meets a solid collider of these layers, as rain ends on a roof or the ground.
    /// The way is the line from its birth to where it would be at the end of its life, found once, at its birth.
    LayerMask endOn;

    /// These three also reach the systems below this object.
    void Play();
    /// Ends the emission and lets the particles live out their time.
    void Stop();
    void Clear();

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
    int ParticleCount() const { return Count(particles_); }
    ParticleLook LookOf(int index) const;
    /// How many are now within the box, which lies along the world's axes.
    int CountWithin(Vec3 center, Vec3 size) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birth;
        /// Shorter than `lifetime` for one that meets a surface.
        float life;
    };

    void BeginRound();
    void Emit(int count);
    Vec3 PositionOf(const Particle& particle, float age) const;
    float LifeOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    /// Its own, because particles are only for show.
    RandomStream random_;
    float elapsed_ = 0;
    /// Particles that are due but not yet thrown out.
    float owed_ = 0;
    bool isEmitting_ = false;
};

}  // namespace Quorvath
