#pragma once

#include "game/rendering/frustum_culling_object.h"
#include "platform/render/visibility.h"

namespace Quorvath {

/// Every few frames, switches off the registered objects that the camera in use looks away from or is too far from.
class FrustumCulling : public Component {
public:
    using Culled = FrustumCullingSpace::FrustumCullingObject;

    static inline Ref<FrustumCulling> instance;

    bool autoCatchCamera = true;
    Ref<Camera> mainCam;
    Ref<Camera> theCarCamera;
    /// A probe is in view when its normalised viewport position reaches this far forward.
    float activationDirection = 0.7f;
    /// Frames between two checks.
    int runEveryFrames = 5;
    /// For an editor's view of the scene; nothing in play.
    bool cullInScene = true;
    bool disableRootObject = false;
    bool distanceCulling = false;
    float distanceToCull = 0;
    /// What is too far goes even while it is on the screen.
    bool prioritizeDistanceCulling = false;
    bool distanceCullingOnly = false;
    std::vector<Ref<Culled>> objectsList;
    int frames = 0;

    void Add(Ref<Object> go);
    void Remove(Ref<Object> go);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Check();
    /// False when this check has to be passed over.
    bool ChooseCamera();
    /// Empty for an object that stays as it is.
    std::optional<bool> ShouldShow(const Culled& culled) const;
    bool IsOnScreen(const Culled& culled) const;
    bool HasProbeInView(const Culled& culled) const;

    /// Of the running cameras, as of this check.
    std::vector<CameraView> views_;
};

}  // namespace Quorvath
