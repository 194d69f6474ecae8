/*
 * Sorts and lays out the surfaces on request, and in each frame settles a requested focus before
 * the pointers and then the navigator run.
 */
#include "platform/ui/interface.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Quorvath {

const Layout& Interface::LayOut()
{
    // Later surfaces lie on top; equal orders are told apart by the references themselves.
    std::sort(surfaces.begin(), surfaces.end(), [](const Ref<Surface>& a, const Ref<Surface>& b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a < b;
    });
    layout_.Build(surfaces);
    return layout_;
}

void Interface::Run(Pass)
{
    // A request for an inactive object is dropped, not kept for a later frame.
    if (const Ref<Object> requested = std::exchange(focusRequest, {}); requested && requested->IsActive())
        EventSystem::SetFocus(requested);
    pointers.Run();
    navigator_.Run();
}

}  // namespace Quorvath
