/*
 * Picks the control that a press of a direction or of submit should act on. ReachFocus comes first
 * and yields the focused control, or selects a new one when the focus is lost. Neighbour then
 * tries the control named for the heading, next the cheapest one on the layout, and the scene's
 * order only for a control that has no placement. Each entry point builds the layout once and
 * passes it down, because the placements hold only until the next LayOut.
 */
#include "platform/ui/focus_search.h"

#include <limits>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"

namespace Quorvath::FocusSearch {
namespace {

bool IsWithinReach(const Layout& layout, const Selectable& control)
{
    if (!control.IsUsable() || !control.TakesPresses())
        return false;
    // A control without a placement still counts if no surface lies above it; beneath a surface, a
    // missing placement means that it was left out of the layout.
    const Placement* const placement = layout.Find(control.Owner());
    if (!placement)
        return !control.Owner().GetInParents<Surface>();
    return placement->alpha > 0 && !layout.CoverOf(*placement);
}

bool IsCandidate(const Layout& layout, Ref<Selectable> control)
{
    return control && control->navigable && IsWithinReach(layout, *control);
}

/// The first candidate on the topmost surface that has one; one that asks for the focus goes before the others.
Ref<Selectable> FirstOnScreen(const Layout& layout)
{
    Ref<Selectable> first;
    bool isNewSurface = true;
    // Placements run from bottom to top, so a later surface's first candidate replaces an earlier
    // surface's. With a1 and a2 on one surface and b1 on the next, b1 wins; if a2 has
    // focusOnEnable, it replaces a1 and then holds against b1. Among several with focusOnEnable
    // the last one wins.
    for (const Placement& placement : layout.Placements()) {
        isNewSurface |= static_cast<bool>(placement.object->Get<Surface>());
        const Ref<Selectable> control = placement.object->Get<Selectable>();
        const bool isBetter = control && (control->focusOnEnable || (isNewSurface && !(first && first->focusOnEnable)));
        if (isBetter && !placement.IsScrolledAway() && IsCandidate(layout, control)) {
            first = control;
            isNewSurface = false;
        }
    }
    return first;
}

/// The first candidate after `from` in the scene's order, or before it.
Ref<Selectable> NextInScene(const Layout& layout, Ref<Selectable> from, bool isBackward)
{
    std::vector<Ref<Selectable>> controls = FindAll<Selectable>();
    if (isBackward)
        std::reverse(controls.begin(), controls.end());
    // The list is reversed before the position is looked up, so one forward search serves both
    // directions. It does not wrap round: past the last candidate the result is empty.
    const auto found = std::find_if(controls.begin() + IndexOf(controls, from) + 1, controls.end(),
                                    [&](Ref<Selectable> control) { return IsCandidate(layout, control); });
    return found == controls.end() ? nullptr : *found;
}

Ref<Selectable> NamedNeighbour(const Selectable& from, Heading heading)
{
    switch (heading) {
    case Heading::Up: return from.up;
    case Heading::Down: return from.down;
    case Heading::Left: return from.left;
    case Heading::Right: return from.right;
    }
    return {};
}

/// How far `to` lies from `from` that way, straying to the side counting for more; infinite when it lies another way.
float Cost(const Rect& from, const Rect& to, Heading heading)
{
    constexpr float SidewaysWeight = 3;
    constexpr float OffCenterWeight = 0.05f;
    const int along = heading == Heading::Left || heading == Heading::Right ? 0 : 1;
    const int across = 1 - along;
    const bool isRising = heading == Heading::Up || heading == Heading::Right;

    // Only the near edge of `to` has to lie beyond the centre of `from`, so controls that overlap
    // a little can still be neighbours.
    const bool liesThatWay = isRising ? to.min[along] > from.Center()[along] : to.max[along] < from.Center()[along];
    if (!liesThatWay)
        return std::numeric_limits<float>::infinity();
    // Where the rectangles are apart on an axis, the overlap has a negative size, which negated is
    // the gap. Going up from (0,0)-(100,40), a box at (0,50)-(100,90) costs 10; one at
    // (120,50)-(220,90) costs 10 + 20 * 3 + 120 * 0.05 = 76.
    const Vec2 gap = glm::max(-from.Overlap(to).Size(), Vec2());
    return gap[along] + gap[across] * SidewaysWeight +
           std::abs(to.Center()[across] - from.Center()[across]) * OffCenterWeight;
}

Ref<Selectable> NearestOnScreen(const Layout& layout, const Placement& from, Heading heading)
{
    Ref<Selectable> nearest;
    // A list is walked to its end before the focus leaves it.
    std::pair<bool, float> best{true, std::numeric_limits<float>::infinity()};
    for (const Placement& placement : layout.Placements()) {
        const bool isElsewhere = placement.view != from.view;
        // Pairs compare the flag first, so any row of the same view beats everything outside it,
        // however near. When `from` is in no view, the flag is false throughout and cost alone
        // decides.
        const std::pair<bool, float> rank{isElsewhere && from.view,
                                          Cost(from.OnScreen(), placement.OnScreen(), heading)};
        // Rows scrolled out of the same view stay eligible, since taking the focus can scroll them
        // in. The cheap tests come before IsCandidate, which searches the layout for covers.
        if (std::isinf(rank.second) || rank >= best || (isElsewhere && placement.IsScrolledAway()))
            continue;
        if (const Ref<Selectable> control = placement.object->Get<Selectable>(); IsCandidate(layout, control)) {
            nearest = control;
            best = rank;
        }
    }
    return nearest;
}

}  // namespace

Ref<Selectable> ReachFocus()
{
    // Walking holds the same axes as steering does, so a scene without controls must not pay for a layout.
    if (!Find<Selectable>())
        return {};
    const Layout& layout = Interface::Get().LayOut();
    const Ref<Object> focus = EventSystem::Focus();
    if (const Ref<Selectable> control = focus ? focus->Get<Selectable>() : nullptr;
        control && IsWithinReach(layout, *control))
        return control;

    if (const Ref<Selectable> first = FirstOnScreen(layout))
        first->Select();
    return {};
}

Ref<Selectable> Neighbour(Selectable& from, Heading heading)
{
    const Layout& layout = Interface::Get().LayOut();
    // A named control only has to be within reach; its `navigable` flag is not consulted.
    if (const Ref<Selectable> named = NamedNeighbour(from, heading); named && IsWithinReach(layout, *named))
        return named;
    if (const Placement* placement = layout.Find(from.Owner()))
        return NearestOnScreen(layout, *placement, heading);
    return NextInScene(layout, from, heading == Heading::Up || heading == Heading::Left);
}

}  // namespace Quorvath::FocusSearch
