/*
 * Works out which renderers the cameras can see and tells the listening components when the answer
 * changes. Run first takes a view of each running camera, then walks the components whose type has
 * a visibility hook, finds a renderer for each running one and hands it to Check, which queues
 * changes. The queue is sent last.
 */
#include "platform/render/visibility.h"

#include "platform/scene/stage.h"

namespace Quorvath {

void Visibility::Run(Pass /*pass*/)
{
    views_.clear();
    Census<Camera>::Visit([this](const Camera& camera) { views_.emplace_back(camera); });

    constexpr std::uint32_t Listens = BitOf(Hook::BecameVisible) | BitOf(Hook::BecameInvisible);
    changes_.clear();
    const Stage& stage = Stage::Current();
    // Cached renderers are matched to listeners by position alone, so a new shape version, which
    // may shift the positions, empties the cache.
    if (std::exchange(foundShape_, stage.ShapeVersion()) != stage.ShapeVersion())
        found_.clear();
    std::size_t place = 0;
    for (const Stage::SameType& components : stage.ComponentsByType()) {
        if (!components.First() || (components.First()->GetType().hooks & Listens) == 0)
            continue;
        for (const Component& listener : components) {
            if (place == found_.size())
                found_.emplace_back();
            // A listener that is not running still uses up its place, so those after it keep
            // theirs when it is switched on or off.
            Found& found = found_[place++];
            if (!listener.IsRunning())
                continue;
            // Where there was none, or it has been destroyed since, the search is made again.
            if (!found.isSought || !found.renderer)
                found = {listener.Owner().GetInChildren<Renderer>(Inactive::Include), true};
            Check(listener.Owner(), found.renderer.Get());
        }
    }

    // Only now, because the listeners may change the scene.
    for (const Change& change : changes_) {
        // An earlier notification may have destroyed the object, so the reference is tested first.
        if (change.object && change.isVisible)
            change.object->Notify(Hook::BecameVisible, [](Component& listener) { listener.OnBecameVisible(); });
        else if (change.object)
            change.object->Notify(Hook::BecameInvisible, [](Component& listener) { listener.OnBecameInvisible(); });
    }
}

void Visibility::Check(Object& object, Renderer* renderer)
{
    if (!renderer)
        return;
    const bool isVisible =
        std::any_of(views_.begin(), views_.end(), [renderer](const CameraView& view) { return view.Shows(*renderer); });
    // The last answer is kept on the renderer, so a second listener on the same object finds no
    // change and queues no duplicate.
    if (std::exchange(renderer->toldVisible_, isVisible) != isVisible)
        changes_.push_back({object, isVisible});
}

}  // namespace Quorvath
