/*
 * Scrolls content that is higher than its view, and lets a bar show and steer the position.
 * Positions run from 0 at the bottom to 1 at the top. PlaceContent measures the overflow, which
 * ScrollBy and Draw then use, so both work from the latest placement. SetPosition passes the
 * position on to the bar, if there is one; without a bar the view draws a thin marker itself.
 */
#include "platform/ui/scroll_view.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(ScrollBar, BASE(Selectable), FIELDS(value_, size, onValueChanged), OPERATIONS(SetValue),
        PROPERTY(value, Value, SetValue));
REFLECT(ScrollView, BASE(Widget), FIELDS(content, scrollBar), OPERATIONS(SetPosition),
        PROPERTY(position, Position, SetPosition));

namespace {

constexpr float BarWidth = 12;
constexpr float MarkerWidth = 4;
constexpr float SmallestThumb = 0.08f;

Rect ThumbOf(const Rect& track, float share, float position)
{
    // The thumb never gets shorter than 0.08 of the track. On a track of 200, a share of 0.25 at
    // position 1 puts it from 150 to 200.
    return track.Place({track.Width(), track.Height() * std::max(Clamp01(share), SmallestThumb)}, {0, position});
}

}  // namespace

void ScrollBar::SetValue(float value)
{
    const float before = Value();
    value_ = Clamp01(value);
    if (value_ != before)
        onValueChanged.Fire(Value());
}

bool ScrollBar::Steer(Heading heading)
{
    constexpr float Step = 0.1f;
    const float before = Value();
    if (heading == Heading::Up || heading == Heading::Down)
        SetValue(before + (heading == Heading::Up ? Step : -Step));
    // False at the end of the range and for headings to the side, where nothing moved.
    return Value() != before;
}

Rect ScrollBar::Thumb(const Rect& box) const
{
    return ThumbOf(box, size, Value());
}

void ScrollBar::OnPointerDown(const Pointer& pointer)
{
    const Rect thumb = Thumb(pointer.box);
    // Pressed on the thumb, it keeps its place under the pointer; pressed beside it, its middle
    // jumps there. With a box of 200 and a thumb of 50, a press at 100 beside the thumb gives (100
    // - 25) / 150 = 0.5.
    grip_ = thumb.Contains(pointer.position) ? pointer.position.y - thumb.min.y : thumb.Height() / 2;
    OnPointerDrag(pointer);
}

void ScrollBar::OnPointerDrag(const Pointer& pointer)
{
    // A thumb that fills the box has no travel, and dividing by it must be avoided.
    if (const float travel = pointer.box.Height() - Thumb(pointer.box).Height(); travel > 0)
        SetValue((pointer.position.y - grip_) / travel);
}

Vec2 ScrollBar::PreferredSize(float) const
{
    return {BarWidth, 0};
}

void ScrollBar::Draw(Painter& painter, const Rect& box) const
{
    if (size >= 1)
        return;
    painter.FillBox(box, box.Width(), Tone(Theme::Groove));
    painter.FillBox(Thumb(box), box.Width(), Tone(HasFocus() ? Theme::Accent : Theme::FaintInk));
}

void ScrollView::SetPosition(float position)
{
    position_ = Clamp01(position);
    if (scrollBar)
        scrollBar->SetValue(position);
}

void ScrollView::ScrollBy(float distance)
{
    // Turns units into a fraction of the overflow: 52 units with an overflow of 520 move the
    // position by 0.1.
    if (overflow_ > 0)
        SetPosition(Position() + distance / overflow_);
}

bool ScrollView::OnWheel(float notches)
{
    constexpr float UnitsPerNotch = 52;
    ScrollBy(notches * UnitsPerNotch);
    // The wheel counts as taken even when the content fits or is at its end.
    return true;
}

bool ScrollView::Scrolls(const Object& child) const
{
    return &child == (content ? content.Get() : &Owner().Child(0));
}

float ScrollView::ContentWidth(const Rect& box) const
{
    const bool hasBarBeside = scrollBar && !scrollBar->Owner().IsWithin(Owner());
    // The strip is kept free whether or not the content overflows, so the width does not change
    // with the height. From a box of 300, 284 are left with a bar inside, 292 with the marker and
    // 300 with a bar elsewhere.
    return box.Width() - (hasBarBeside ? 0 : (scrollBar ? BarWidth : MarkerWidth) + MarkerWidth);
}

Rect ScrollView::PlaceContent(const Rect& box, float height)
{
    overflow_ = std::max(height - box.Height(), 0.0f);
    if (scrollBar)
        scrollBar->size = overflow_ > 0 ? box.Height() / height : 1;
    // Content lower than the box is stretched to its height. With a box of 200 and content of 500
    // the overflow is 300; position 1 lines up the tops and position 0 the bottoms.
    return box.Place({ContentWidth(box), box.Height() + overflow_}, {0, Position()});
}

void ScrollView::Draw(Painter& painter, const Rect& box) const
{
    if (scrollBar || overflow_ <= 0)
        return;
    const Rect track = box.Place({MarkerWidth, box.Height()}, FractionsOf(Anchor::Right));
    painter.FillBox(ThumbOf(track, box.Height() / (box.Height() + overflow_), Position()), MarkerWidth,
                    Theme::FaintInk);
}

}  // namespace Quorvath
