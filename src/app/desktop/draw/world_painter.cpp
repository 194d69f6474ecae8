/*
 * Turns a camera's view into one picture. Paint builds the uniform block and a Sight from the
 * camera, lets the lighting and the shadow map add to the block, draws depth from the sun, then
 * paints solids, sky and translucents into the backdrop, which goes to the target last. All passes
 * read the block through one shared buffer, so it has to be published again whenever its values
 * change.
 */
#include "app/desktop/draw/world_painter.h"

#include "platform/render/quality.h"

namespace Quorvath::Desktop {
namespace {

ViewUniforms ViewFrom(const Camera& camera, float range)
{
    const Object& eye = camera.Owner();
    const Vec2 spread = camera.Spread();
    return {
        .toClip = camera.WorldToClip(range),
        .eye = {eye.Position(), range},
        .right = {eye.Right() * spread.x, 0},
        .up = {eye.Up() * spread.y, 0},
        .forward = {eye.Forward(), 0},
    };
}

}  // namespace

void WorldPainter::Paint(const Camera& camera, glm::ivec2 screenSize, GLuint target)
{
    const Quality& quality = Quality::Get();
    const QualityLevel& level = quality.Current();
    // With a view distance of 300, a far clip of 1000 gives 300 and one of 0.2 gives 1. The view
    // distance must be at least 1, or the clamp has no valid range.
    const float range = std::clamp(camera.farClip, 1.0f, level.viewDistance);
    ViewUniforms view = ViewFrom(camera, range);
    const Sight sight{Frustum(view.toClip), view.eye, range, camera.cullingMask};

    SurfaceStyle style;
    lighting_.DescribeSky(view);
    // Either zero or the level's full count, not the number of lamps found: the style is the key
    // of the compiled shaders, and each new count would compile another.
    style.lamps = lighting_.DescribeLamps(sight, level.pointLights, view) ? level.pointLights : 0;
    GatherRenderers();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    if (level.shadowSize > 0) {
        style.cascades = std::clamp(quality.shadowCascades, 1, MostCascades);
        // Reads the direction to the light, which ViewFrom leaves out, so the sky has to be
        // described first.
        shadowMap_.Prepare(level.shadowSize, style.cascades, view);
        PaintShadows(sight, view, style.cascades);
    }

    backdrop_.Begin(quality.PictureSize(screenSize), quality.antiAliasing);
    // The shadow pass leaves the last cascade's matrix in the buffer; this puts the camera's back.
    Publish(view);
    PaintSolids(sight, style);
    PaintSky();
    PaintTranslucents(sight, style);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    backdrop_.Show(target, {0, 0}, screenSize);
}

void WorldPainter::GatherRenderers()
{
    scenery_.BeginFrame();
    instances_.BeginFrame();
    Census<Renderer>::Visit([this](Renderer& renderer) {
        if (renderer.mesh && !scenery_.Take(renderer))
            instances_.Add(renderer);
    });
    scenery_.Upload();
}

void WorldPainter::PaintShadows(const Sight& sight, ViewUniforms view, int cascades)
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    for (int cascade = 0; cascade < cascades; ++cascade) {
        view.toClip = At(view.toShadow, cascade);
        Publish(view);
        shadowMap_.Begin(cascade);
        // The frustum is the cascade's, but distances are still measured from the camera's eye.
        const Sight fromSun{Frustum(view.toClip), sight.eye, sight.range, sight.layers, true};
        scenery_.Draw(fromSun, shaders_, {.isDepthOnly = true});
        // Far away, what moves is too small to be worth its draw calls.
        if (cascade == 0)
            instances_.Draw(Instances::Kind::Opaque, fromSun, shaders_, {.isDepthOnly = true});
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Prepare binds the map only when its size changes, so in other frames this is what binds it
    // for the solids.
    shadowMap_.BindForReading();
}

/// Roughly from near to far, so that few pixels are shaded twice.
void WorldPainter::PaintSolids(const Sight& sight, SurfaceStyle style)
{
    instances_.Draw(Instances::Kind::Opaque, sight, shaders_, style);
    scenery_.Draw(sight, shaders_, style);
    ground_.Draw(shaders_, style);
}

void WorldPainter::PaintSky()
{
    shaders_.sky.Use();
    glBindVertexArray(noVertices_);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPainter::PaintTranslucents(const Sight& sight, SurfaceStyle style)
{
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    instances_.Draw(Instances::Kind::Transparent, sight, shaders_, style);

    // Billboards are tested against depth but leave none. The mask must be on again afterwards,
    // since clearing depth obeys it too and the next shadow pass would clear nothing.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    billboards_.Draw(sight, shaders_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

/// A shader's only block reads from binding 0 unless it is told otherwise.
void WorldPainter::Publish(const ViewUniforms& view) const
{
    // This also binds the buffer to the general target, which is the one that the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

}  // namespace Quorvath::Desktop
