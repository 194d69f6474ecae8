#include "app/desktop/draw/billboards.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/particle_system.h"

namespace Quorvath::Desktop {
namespace {

constexpr float HaloSharpness = 1;
constexpr float ParticleSharpness = 2.5f;
/// Within this many of its radii from the eye a disc is not drawn, and over as many again it fades in.
constexpr float ClearRadii = 2;
constexpr float FadingRadii = 4;
/// Nor within this many metres, and over these many more, for a small one that would still fill a good part of the
/// view: a snowflake beside the eye.
constexpr float ClearDistance = 1;
constexpr float FadingDistance = 1.5f;

}  // namespace

Billboards::Billboards()
{
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Disc), offsetof(Disc, center), Gl::Per::Instance);
    Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Disc), offsetof(Disc, color), Gl::Per::Instance);
    Gl::SetAttribute(2, 3, GL_FLOAT, sizeof(Disc), offsetof(Disc, shine), Gl::Per::Instance);
}

void Billboards::Draw(const Sight& sight, const Shaders& shaders)
{
    Gather(sight);
    std::sort(discs_.begin(), discs_.end(), [&](const Disc& a, const Disc& b) {
        return SquaredLength(a.center - sight.eye) > SquaredLength(b.center - sight.eye);
    });
    shaders.billboard.Use();
    glBindVertexArray(layout_);
    Gl::Fill(GL_ARRAY_BUFFER, buffer_, discs_);
    Gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4, discs_.size());
}

void Billboards::Gather(const Sight& sight)
{
    discs_.clear();
    const auto add = [&](const Component& source, Disc disc) {
        // One that comes close fades, and is gone before it could wash out the whole picture.
        const float distance = Distance(disc.center, sight.eye);
        disc.color.a *= std::min(Clamp01((distance / disc.radius - ClearRadii) / FadingRadii),
                                 Clamp01((distance - ClearDistance) / FadingDistance));
        if (IsFinite(disc.center) && sight.layers.Has(source.Owner().Layer()) &&
            sight.frustum.Touches({disc.center, Vec3(disc.radius * 2)}))
            discs_.push_back(disc);
    };
    Census<Halo>::Visit([&](const Halo& halo) {
        // In front of the lamp, which would otherwise cut through it.
        const Vec3 center = MoveTowards(halo.Owner().Position(), sight.eye, halo.size / 2);
        add(halo, {center, halo.size, halo.color, 1, HaloSharpness});
    });
    Census<ParticleSystem>::Visit([&](const ParticleSystem& system) {
        for (int index = 0; index < system.ParticleCount(); ++index) {
            const ParticleLook look = system.LookOf(index);
            add(system, {look.position, look.size / 2, look.color, system.glow ? 1.0f : 0.0f, ParticleSharpness,
                         system.streak});
        }
    });
}

}  // namespace Quorvath::Desktop
