/*
 * Computes where an object lies in its parent and how a list divides its length among children.
 * PlaceIn handles a single rectangle. For a list, Begin adds up what the children demand and
 * settles how spare or lacking room is shared; Next then hands out one slot per call and moves the
 * Progress along. Next must therefore be called for the same children that Lists accepts, in order
 * and with the same Progress. PreferredSize answers from the same sums, so wish and layout agree.
 */
#include "platform/ui/rect_transform.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Quorvath {

REFLECT_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
REFLECT(Margins, AS_TUPLE, FIELDS(left, top, right, bottom));
REFLECT(RectTransform, FIELDS(anchor, offset, size, margin, grow, floating));
REFLECT(ListLayout, BASE(Widget), FIELDS(spacing, padding, align));
REFLECT(VerticalList, BASE(ListLayout));
REFLECT(HorizontalList, BASE(ListLayout));

namespace {

const RectTransform& TransformOf(const Object& object)
{
    // One shared default stands in for objects without a transform, so callers need no check.
    static const RectTransform filling;
    const Ref<RectTransform> transform = object.Get<RectTransform>();
    return transform ? *transform : filling;
}

Vec2 Either(Vec2 given, Vec2 otherwise)
{
    // Decided for each axis apart; a negative size counts as unset, just like 0.
    return {given.x > 0 ? given.x : otherwise.x, given.y > 0 ? given.y : otherwise.y};
}

}  // namespace

Rect RectTransform::PlaceIn(const Rect& parent) const
{
    const Rect room = margin.Inside(parent);
    // With size (40, 0) and anchor Right in a room of 100 by 50, the rectangle spans x 60 to 100
    // and the full height. The offset then moves it without resizing it.
    const Rect rect = room.Place(Either(size, room.Size()), FractionsOf(anchor));
    return {rect.min + offset, rect.max + offset};
}

Vec2 PreferredSizeOf(const Object& object, float width)
{
    const Vec2 size = TransformOf(object).size;
    Vec2 wish;
    ForEachWidget(object, [&](const Widget& widget) {
        wish = glm::max(wish, widget.PreferredSize(size.x > 0 ? size.x : width));
    });
    return Either(size, wish);
}

/// What children ask for along the list.
struct ListLayout::Demand {
    float fixed = 0;
    float wished = 0;
    float shares = 0;
};

bool ListLayout::Lists(const Object& child)
{
    return child.IsActive() && !TransformOf(child).floating && !child.Get<Surface>();
}

ListLayout::Demand ListLayout::DemandOf(const Object& child, float width) const
{
    const RectTransform& transform = TransformOf(child);
    const Vec2 margins = transform.margin.Total();
    const float shares = std::max(transform.grow, 0.0f);
    if (transform.size[Axis()] > 0)
        return {margins[Axis()] + transform.size[Axis()], 0, shares};

    // Columns that grow begin from nothing, so that those of different rows line up.
    const float wish = Axis() == 0 && shares > 0 ? 0 : PreferredSizeOf(child, width - margins.x)[Axis()];
    // A child with neither a wish nor a grow takes one share, or it would get no length at all.
    return {margins[Axis()], wish, wish > 0 || shares > 0 ? shares : 1};
}

ListLayout::Demand ListLayout::TotalDemand(float width) const
{
    Demand total;
    float gap = 0;
    for (const Object* child : Owner().Children()) {
        if (!Lists(*child))
            continue;
        const Demand demand = DemandOf(*child, width);
        // The exchange yields 0 for the first child and the spacing for later ones: three children
        // with spacing 8 add 16.
        total.fixed += demand.fixed + std::exchange(gap, spacing);
        total.wished += demand.wished;
        total.shares += demand.shares;
    }
    return total;
}

ListLayout::Progress ListLayout::Begin(const Rect& box) const
{
    Progress progress{padding.Inside(box)};
    const Demand total = TotalDemand(progress.inner.Width());
    const float spare = progress.inner.Size()[Axis()] - total.fixed - total.wished;
    const Vec2 fractions = FractionsOf(align);

    // When room is short, only the wishes shrink: length 100, fixed 40 and wished 80 leave -20, so
    // the squeeze is 1 - 20 / 80 = 0.75. If the fixed part alone is too long, the squeeze stops at
    // 0 and the list runs past its end. Alignment matters along the list just when nothing takes
    // the spare room; a vertical list measures from the top, hence 1 - y.
    if (spare < 0)
        progress.squeeze = total.wished > 0 ? Clamp01(1 + spare / total.wished) : 1;
    else if (total.shares > 0)
        progress.lengthPerShare = spare / total.shares;
    else
        progress.start = spare * (Axis() == 0 ? fractions.x : 1 - fractions.y);
    return progress;
}

Rect ListLayout::Next(const Object& child, Progress& progress) const
{
    const Rect& inner = progress.inner;
    const Demand demand = DemandOf(child, inner.Width());
    const float from = progress.start;
    // The slot includes the child's margins, which are part of the fixed demand, but not the
    // spacing, which goes into the next start.
    const float to = from + demand.fixed + demand.wished * progress.squeeze + demand.shares * progress.lengthPerShare;
    progress.start = to + spacing;

    const RectTransform& transform = TransformOf(child);
    const Rect slot =
        transform.margin.Inside(Axis() == 0 ? Rect{{inner.min.x + from, inner.min.y}, {inner.min.x + to, inner.max.y}}
                                            : Rect{{inner.min.x, inner.max.y - to}, {inner.max.x, inner.max.y - from}});
    Vec2 size = Either(transform.size, slot.Size());
    // Along the list the slot decides, so a child with a set size can still grow. Across it, the
    // set size holds and `align` places it.
    size[Axis()] = slot.Size()[Axis()];
    return slot.Place(size, FractionsOf(align));
}

Vec2 ListLayout::PreferredSize(float width) const
{
    if (Axis() == 1) {
        const Demand total = TotalDemand(width - padding.Total().x);
        return {0, total.fixed + total.wished + padding.Total().y};
    }

    // A child's height can depend on its width, so the columns are laid out first in a box without
    // height, of which only the widths are used. A row whose children have no height asks for
    // none, not even its padding.
    float height = 0;
    Progress progress = Begin({{}, {width, 0}});
    for (const Object* child : Owner().Children()) {
        if (!Lists(*child))
            continue;
        const float column = Next(*child, progress).Width();
        height = std::max(height, PreferredSizeOf(*child, column).y + TransformOf(*child).margin.Total().y);
    }
    return {0, height > 0 ? height + padding.Total().y : 0};
}

}  // namespace Quorvath
