#pragma once

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/renderer.h"

namespace Quorvath {

/// What one camera takes in at this moment.
struct CameraView {
    explicit CameraView(const Camera& camera)
        : frustum(camera.WorldToClip()), eye(camera.Owner().Position()), layers(camera.cullingMask)
    {}

    bool Shows(const Renderer& renderer) const
    {
        if (!renderer.IsRunning() || !layers.Has(renderer.Owner().Layer()))
            return false;
        const Bounds bounds = renderer.WorldBounds();
        return frustum.Touches(bounds) && !renderer.IsHiddenFrom(eye, bounds);
    }

    Frustum frustum;
    Vec3 eye;
    LayerMask layers;
};

/// Tells components when their object comes into view and leaves it. Renderers that nobody listens to cost nothing.
class Visibility : public Service {
public:
    Visibility() : Service({Pass::Visibility}) {}

private:
    struct Change {
        Ref<Object> object;
        bool isVisible;
    };

    /// The renderer below a listener's object.
    struct Found {
        Ref<Renderer> renderer;
        bool isSought = false;
    };

    void Run(Pass pass) override;
    void Check(Object& object, Renderer* renderer);

    std::vector<CameraView> views_;
    std::vector<Change> changes_;
    /// For each listener in the order of the visit, kept while the scene's trees keep their shape.
    std::vector<Found> found_;
    std::uint64_t foundShape_ = 0;
};

}  // namespace Quorvath
