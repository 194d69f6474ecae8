#include "app/desktop/draw/shadow_map.h"

namespace Quorvath::Desktop {
namespace {

/// Half the width that a cascade covers, in metres.
constexpr float OnlyRadius = 32;
constexpr std::array<float, MostCascades> Radii = {24, 96};
/// How far toward the sun, and away from it, things cast shadows.
constexpr float Reach = 200;

Mat4 Projection(const ViewUniforms& view, float radius, float texel)
{
    constexpr float Lead = 0.7f;
    const Quat toLightSpace = glm::conjugate(LookRotation(-Vec3(view.toLight), WorldRight));
    // In whole texels, or the edges of shadows would crawl as the eye moves.
    const Vec3 center = glm::round(toLightSpace * Vec3(view.eye + view.forward * radius * Lead) / texel) * texel;
    return Pose{.scale = 1.0f / Vec3(radius, radius, Reach)}.Matrix() * Pose{-center, toLightSpace}.Matrix();
}

}  // namespace

void ShadowMap::Prepare(int side, int cascades, ViewUniforms& view)
{
    if (side != side_ || cascades != cascades_) {
        side_ = side;
        cascades_ = cascades;
        BindForReading();
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT16, side, side, cascades, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        Gl::SetFilter(GL_LINEAR, GL_TEXTURE_2D_ARRAY);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    for (int cascade = 0; cascade < cascades; ++cascade) {
        const float radius = cascades == 1 ? OnlyRadius : At(Radii, cascade);
        const float texel = 2 * radius / static_cast<float>(side);
        At(view.toShadow, cascade) = Projection(view, radius, texel);
        if (cascade == 0)
            view.toLight.w = texel;
    }
}

void ShadowMap::Begin(int cascade) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depths_, 0, cascade);
    glViewport(0, 0, side_, side_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Quorvath::Desktop
