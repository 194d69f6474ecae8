/*
 * Turns the object trees of the surfaces into one flat list of placements, in pixels, and answers
 * questions about it. Add stores an object and then descends to its children, so parents come
 * before children and whatever comes later lies on top. Clip, alpha, pointer blocking and view
 * pass down by copying the parent's placement. The queries rely on that order: Hit and CoverOf
 * walk from the back.
 */
#include "platform/ui/layout.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace Quorvath {

bool Placement::StopsPointerAt(Vec2 pixels) const
{
    return blocksPointer && alpha > 0 && OnScreen().Overlap(clip).Contains(pixels) &&
           FindWidget(*object, &Widget::BlocksPointer);
}

void Layout::Build(std::span<const Ref<Surface>> surfaces)
{
    placements_.clear();
    for (const Ref<Surface>& surface : surfaces)
        Add({surface->Owner(), surface->Size(), {}, Vec2(surface->PixelsPerUnit()), {{}, Screen::Get().Size()}});
}

void Layout::Add(Placement placement)
{
    const Object& object = *placement.object;
    // Groups only ever reduce: an alpha of 0.5 inside another 0.5 gives 0.25, and a child cannot
    // regain pointer blocking that a group above it took away.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        placement.alpha *= Clamp01(group->alpha);
        placement.blocksPointer &= group->blocksPointer;
    }
    // The children are derived from the local copy, because the recursion grows the vector and may
    // move the stored element.
    placements_.push_back(placement);

    const Ref<ScrollView> view = object.Get<ScrollView>();
    const Ref<ListLayout> list = object.Get<ListLayout>();
    ListLayout::Progress progress = list ? list->Begin(placement.Box()) : ListLayout::Progress();
    for (Object* child : object.Children()) {
        // A nested surface does not inherit from this one; it is placed only through its own entry
        // in Build's list.
        if (!child->IsActive() || child->Get<Surface>())
            continue;
        if (view && view->Scrolls(*child))
            AddScrolled(*child, *view, placement);
        else if (list && ListLayout::Lists(*child))
            AddChild(*child, list->Next(*child, progress), placement);
        else if (const Ref<RectTransform> transform = child->Get<RectTransform>())
            AddChild(*child, transform->PlaceIn(placement.Box()), placement);
        else
            AddChild(*child, placement.Box(), placement);
    }
}

void Layout::AddChild(Object& child, const Rect& rect, const Placement& parent)
{
    const Ref<RectTransform> transform = child.Get<RectTransform>();
    const Vec2 pivot = rect.At(FractionsOf(transform ? transform->anchor : Anchor::Center));
    const Vec2 scale = child.LocalScale();
    // Scaling happens about the anchor point. For a rectangle (0,0)-(100,50) with a centred
    // anchor, scale 2 and position (10,0), the corner is (60,25) + (-50,-25) * 2 = (-40,-25), so
    // the centre moves by just 10.
    const Vec2 corner = pivot + Vec2(child.LocalPosition()) + (rect.min - pivot) * scale;

    Placement placement = parent;
    placement.object = child;
    placement.size = glm::max(rect.Size(), Vec2());
    placement.origin = parent.origin + corner * parent.scale;
    placement.scale = parent.scale * scale;
    // A scale of zero or less on either axis leaves out the object and everything beneath it.
    if (placement.scale.x > 0 && placement.scale.y > 0)
        Add(placement);
}

void Layout::AddScrolled(Object& child, ScrollView& view, Placement parent)
{
    // `parent` is a copy, so the narrower clip and the view reach the content but not the view's
    // own stored placement.
    parent.clip = parent.clip.Overlap(parent.OnScreen());
    parent.view = view;
    // The height may depend on the width, so it is measured at the content's width before the
    // content is placed.
    const float height = PreferredSizeOf(child, view.ContentWidth(parent.Box())).y;
    AddChild(child, view.PlaceContent(parent.Box(), height), parent);
}

const Placement* Layout::Find(Ref<Object> object) const
{
    const auto found = std::find_if(placements_.begin(), placements_.end(),
                                    [object](const Placement& placement) { return placement.object == object; });
    return found == placements_.end() ? nullptr : &*found;
}

Ref<Object> Layout::Hit(Vec2 pixels) const
{
    const auto found = std::find_if(placements_.rbegin(), placements_.rend(),
                                    [pixels](const Placement& placement) { return placement.StopsPointerAt(pixels); });
    return found == placements_.rend() ? nullptr : found->object;
}

Ref<Object> Layout::CoverOf(const Placement& placement) const
{
    const Rect visible = placement.OnScreen().Overlap(placement.clip);
    // The probe is the middle of the part that shows: a row from 80 to 120 with a clip ending at
    // 100 is tested at 90. With nothing showing, the middle of the clip stands in.
    const Vec2 probe = visible.IsEmpty() ? placement.clip.Center() : visible.Center();
    // `placement` must be an element of this layout and not a copy, as the walk stops at its
    // address.
    for (const Placement* other = &placements_.back(); other != &placement; --other) {
        // The other rows of the view would move along with a row that is scrolled away, so they do
        // not count as covering it. Nor do the object's own descendants, such as a label on a
        // button.
        const bool scrollsAlong = placement.IsScrolledAway() && other->view == placement.view;
        if (!scrollsAlong && other->StopsPointerAt(probe) && !other->object->IsWithin(*placement.object))
            return other->object;
    }
    return {};
}

}  // namespace Quorvath
