#pragma once

#include "app/desktop/draw/backdrop.h"
#include "app/desktop/draw/billboards.h"
#include "app/desktop/draw/ground.h"
#include "app/desktop/draw/instances.h"
#include "app/desktop/draw/lighting.h"
#include "app/desktop/draw/scenery.h"
#include "app/desktop/draw/shadow_map.h"
#include "platform/render/camera.h"

namespace Quorvath::Desktop {

/// Paints what a camera sees over the whole screen.
class WorldPainter {
public:
    /// Into the framebuffer `target`, which is as large as the screen.
    void Paint(const Camera& camera, glm::ivec2 screenSize, GLuint target);

private:
    void GatherRenderers();
    void PaintShadows(const Sight& sight, ViewUniforms view, int cascades);
    void PaintSolids(const Sight& sight, SurfaceStyle style);
    void PaintSky();
    void PaintTranslucents(const Sight& sight, SurfaceStyle style);
    void Publish(const ViewUniforms& view) const;

    Shaders shaders_;
    Lighting lighting_;
    Scenery scenery_;
    Instances instances_;
    Ground ground_;
    Billboards billboards_;
    ShadowMap shadowMap_;
    Backdrop backdrop_;
    Gl::Buffer viewBuffer_;
    Gl::VertexArray noVertices_;
};

}  // namespace Quorvath::Desktop
