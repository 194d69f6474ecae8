/*
 * Switches listed objects on and off by their distance from a chosen camera and by whether their
 * probe points are in view. A check runs once every few frames: it drops dead entries, settles on
 * a camera, gathers the views of the cameras and then decides object by object. A decision may
 * also be empty, which leaves the object as it is.
 */
#include "game/rendering/frustum_culling.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(FrustumCulling,
        FIELDS(autoCatchCamera, mainCam, theCarCamera, activationDirection, runEveryFrames, cullInScene,
               disableRootObject, distanceCulling, distanceToCull, prioritizeDistanceCulling, distanceCullingOnly,
               objectsList, frames),
        OPERATIONS(Add, Remove));

void FrustumCulling::OnCreate()
{
    if (autoCatchCamera)
        mainCam = Camera::Main();
    // The first one keeps the place for as long as it exists.
    if (!instance)
        instance = this;
}

void FrustumCulling::OnStart()
{
    if (theCarCamera)
        Log::Info("{}", theCarCamera->Owner().Name());
}

void FrustumCulling::Add(Ref<Object> go)
{
    const Ref<Culled> culled = go->Get<Culled>();
    // Duplicates are refused, so a single Remove is enough to take an object out.
    if (!culled)
        Log::Info("Gameobject: {} doesn't have FrustumCullingObject script.", go->Name());
    else if (!Contains(objectsList, culled))
        objectsList.push_back(culled);
}

void FrustumCulling::Remove(Ref<Object> go)
{
    if (const Ref<Culled> culled = go->Get<Culled>())
        RemoveFirst(objectsList, culled);
    else
        Log::Info("The passed object {} doesn't have a FrustumCullingObject component attached thus nothing can be "
                  "removed from the Frustum Culling system.",
                  go->Name());
}

void FrustumCulling::OnFrame()
{
    // This many frames are skipped between checks: with 3, every fourth frame checks, and with 0
    // every frame does.
    if (frames < runEveryFrames) {
        ++frames;
        return;
    }
    frames = 0;
    Check();
}

void FrustumCulling::Check()
{
    std::erase(objectsList, nullptr);
    if (!ChooseCamera())
        return;
    views_.clear();
    Census<Camera>::Visit([this](const Camera& camera) { views_.emplace_back(camera); });

    // By index, since switching an object runs its components, which may add to the list.
    for (int index = 0; index < Count(objectsList); ++index) {
        // A copy of the reference, as an addition during the loop may reallocate the list.
        const Ref<Culled> culled = At(objectsList, index);
        if (const std::optional<bool> shows = culled ? ShouldShow(*culled) : std::nullopt)
            *shows ? culled->EnableObject(disableRootObject) : culled->DisableObject(disableRootObject);
    }
}

bool FrustumCulling::ChooseCamera()
{
    if (!mainCam) {
        mainCam = Camera::Main();
        if (!autoCatchCamera)
            return false;
        Log::Write(Log::Level::Info, mainCam ? "Caught camera during runtime." : "No camera found.");
        if (!mainCam)
            return false;
    }
    // Without a running car camera, the main camera is looked up afresh in each check. With one,
    // the current camera stays until it stops running, and then the car camera takes over.
    if (!theCarCamera || !theCarCamera->IsRunning())
        mainCam = Camera::Main();
    else if (!mainCam->IsRunning())
        mainCam = theCarCamera;
    return static_cast<bool>(mainCam);
}

std::optional<bool> FrustumCulling::ShouldShow(const Culled& culled) const
{
    const bool isInRange =
        !distanceCulling || Distance(culled.Owner().Position(), mainCam->Owner().Position()) <= distanceToCull;
    if (distanceCulling && distanceCullingOnly)
        return isInRange;
    // Out of range hides even an object on screen, but only with this priority; otherwise the next
    // test leaves it alone.
    if (!isInRange && prioritizeDistanceCulling)
        return false;
    // An object already on screen needs no change, and one without built edges cannot be probed
    // yet.
    if (IsOnScreen(culled) || !culled.CheckIfEdgesBuilt())
        return std::nullopt;
    return isInRange && HasProbeInView(culled);
}

bool FrustumCulling::IsOnScreen(const Culled& culled) const
{
    return culled.renderer && std::any_of(views_.begin(), views_.end(),
                                          [&](const CameraView& view) { return view.Shows(*culled.renderer); });
}

// Only the verdict of all four probes is applied: switching an object off and on again within one check would end its
// routines.
bool FrustumCulling::HasProbeInView(const Culled& culled) const
{
    // One probe is enough, and missing ones are skipped. Normalizing limits z to -1 to 1, so the
    // threshold applies to a proportion, not a distance: (3, 4, 12) has length 13 and gives about
    // 0.92.
    return std::any_of(culled.edges.begin(), culled.edges.end(), [this](const Ref<Object>& edge) {
        return edge && Normalized(mainCam->WorldToViewport(edge->Position())).z >= activationDirection;
    });
}

}  // namespace Quorvath
