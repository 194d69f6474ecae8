#include "platform/render/visibility.h"

#include "platform/scene/stage.h"

namespace Quorvath {

void Visibility::Run(Pass /*pass*/)
{
    views_.clear();
    Census<Camera>::Visit([this](const Camera& camera) { views_.emplace_back(camera); });

    constexpr std::uint32_t Listens = BitOf(Hook::BecameVisible) | BitOf(Hook::BecameInvisible);
    changes_.clear();
    for (const Stage::SameType& components : Stage::Current().ComponentsByType()) {
        if (!components.First() || (components.First()->GetType().hooks & Listens) == 0)
            continue;
        for (const Component& listener : components) {
            if (listener.IsRunning())
                Check(listener.Owner());
        }
    }

    // Only now, because the listeners may change the scene.
    for (const Change& change : changes_) {
        if (change.object && change.isVisible)
            change.object->Notify(Hook::BecameVisible, [](Component& listener) { listener.OnBecameVisible(); });
        else if (change.object)
            change.object->Notify(Hook::BecameInvisible, [](Component& listener) { listener.OnBecameInvisible(); });
    }
}

void Visibility::Check(Object& object)
{
    Renderer* const renderer = object.GetInChildren<Renderer>(Inactive::Include).Get();
    if (!renderer)
        return;
    const bool isVisible =
        std::any_of(views_.begin(), views_.end(), [renderer](const CameraView& view) { return view.Shows(*renderer); });
    if (std::exchange(renderer->toldVisible_, isVisible) != isVisible)
        changes_.push_back({object, isVisible});
}

}  // namespace Quorvath
