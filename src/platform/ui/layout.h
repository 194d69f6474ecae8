#pragma once

#include <span>
#include <vector>

#include "platform/ui/widget.h"

namespace Quorvath {

class ScrollView;
class Surface;

/// Where an object of the interface lies on the screen, and what it inherits from those above it.
struct Placement {
    Ref<Object> object;
    /// In its own units.
    Vec2 size;
    /// The bottom left corner, in pixels.
    Vec2 origin;
    /// Pixels to a unit.
    Vec2 scale{1, 1};
    Rect clip;
    float alpha = 1;
    bool blocksPointer = true;
    /// The nearest view that scrolls it.
    Ref<ScrollView> view;

    Rect Box() const { return {{}, size}; }
    Rect ToScreen(const Rect& rect) const { return {origin + rect.min * scale, origin + rect.max * scale}; }
    Rect OnScreen() const { return ToScreen(Box()); }
    bool IsScrolledAway() const { return view && OnScreen().Overlap(clip).IsEmpty(); }
    bool StopsPointerAt(Vec2 pixels) const;
};

/// The active objects of some surfaces, from the bottommost to the topmost. It is worked out afresh whenever the
/// pointer, the focus or a host needs it, so nothing has to report its changes, and a frame that needs none pays
/// nothing.
class Layout {
public:
    void Build(std::span<const Ref<Surface>> surfaces);

    std::span<const Placement> Placements() const { return placements_; }
    /// Null for an object that is inactive or on no surface.
    const Placement* Find(Ref<Object> object) const;
    /// The topmost object that stops the pointer there.
    Ref<Object> Hit(Vec2 pixels) const;
    /// What lies over the object's centre, once that is scrolled into view.
    Ref<Object> CoverOf(const Placement& placement) const;

private:
    void Add(Placement placement);
    void AddChild(Object& child, const Rect& rect, const Placement& parent);
    void AddScrolled(Object& child, ScrollView& view, Placement parent);

    std::vector<Placement> placements_;
};

/// Calls `visit` with each running widget of an object.
template <class Visit>
void ForEachWidget(const Object& object, Visit visit)
{
    for (Component* component : object.Components()) {
        if (auto* widget = component->IsRunning() ? dynamic_cast<Widget*>(component) : nullptr)
            visit(*widget);
    }
}

/// The first running widget of an object for which `test` holds.
template <class Test>
Ref<Widget> FindWidget(const Object& object, Test test)
{
    Ref<Widget> found;
    ForEachWidget(object, [&](Widget& widget) {
        if (!found && std::invoke(test, widget))
            found = widget;
    });
    return found;
}

/// As FindWidget, going on to the objects above.
template <class Test>
Ref<Widget> FindWidgetUpward(Ref<Object> object, Test test)
{
    for (; object; object = object->Parent()) {
        if (const Ref<Widget> found = FindWidget(*object, test))
            return found;
    }
    return {};
}

}  // namespace Quorvath
