/*
 * Limits a number to a range and draws it as a knob on a track or as a bar. Keys, the pointer and
 * code change it by one path: Steer and OnPointerDrag call SetValue, and Change then limits,
 * stores and reports the result. The setters of the range end in Change too, since a new limit can
 * move the value.
 */
#include "platform/ui/slider.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"

namespace Quorvath {

REFLECT(Slider, BASE(Selectable), FIELDS(minValue_, maxValue_, value_, wholeNumbers, isBar, fillColor, onValueChanged),
        OPERATIONS(SetValue), PROPERTY(value, Value, SetValue), PROPERTY(minValue, MinValue, SetMinValue),
        PROPERTY(maxValue, MaxValue, SetMaxValue));

namespace {

constexpr float KnobRadius = 10;
constexpr float TrackHeight = 6;
constexpr float StepsAcross = 10;

}  // namespace

void Slider::OnCreate()
{
    value_ = Value();
}

float Slider::Limited(float value) const
{
    if (wholeNumbers)
        value = std::round(value);
    // A NaN fails the comparison and becomes the minimum, as does any value when the maximum lies
    // below the minimum.
    return value > minValue_ ? std::max(std::min(value, maxValue_), minValue_) : minValue_;
}

void Slider::Change(float from, float to)
{
    value_ = Limited(to);
    if (value_ != from)
        onValueChanged.Fire(float{value_});
}

void Slider::SetValue(float value)
{
    Change(Value(), value);
}

void Slider::SetMinValue(float minValue)
{
    // Read before the limit moves, or Change would see no difference: with 0.2 in a range from 0
    // to 1, a new minimum of 0.5 must report 0.5.
    const float value = Value();
    if (std::isfinite(minValue))
        minValue_ = minValue;
    Change(value, value);
}

void Slider::SetMaxValue(float maxValue)
{
    const float value = Value();
    if (std::isfinite(maxValue))
        maxValue_ = maxValue;
    Change(value, value);
}

bool Slider::Steer(Heading heading)
{
    if (heading != Heading::Left && heading != Heading::Right)
        return false;
    const float step = (maxValue_ - minValue_) / StepsAcross;
    // A whole step is at least 1: a range from 0 to 5 gives 0.5, which floors to 0 and would never
    // move the value.
    SetValue(Value() +
             (wholeNumbers ? std::max(std::floor(step), 1.0f) : step) * (heading == Heading::Left ? -1.f : 1.f));
    // True even at the end of the range, so Left and Right never move the focus away.
    return true;
}

void Slider::OnPointerDown(const Pointer& pointer)
{
    // A press on the label changes nothing and, through KeepsDrags, leaves the drag to a view
    // around the slider.
    isDragged_ = ValueArea(pointer.box).Contains(pointer.position);
    OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer)
{
    const Rect track = Track(pointer.box);
    if (isDragged_)
        SetValue(Lerp(minValue_, maxValue_, InverseLerp(track.min.x, track.max.x, pointer.position.x)));
}

Rect Slider::Track(const Rect& box) const
{
    const Rect area = ValueArea(box);
    return Rect::Around(area.Center(), {area.Width() - 2 * (Theme::Padding + KnobRadius), TrackHeight});
}

void Slider::Draw(Painter& painter, const Rect& box) const
{
    if (isBar) {
        DrawBar(painter, box);
        return;
    }
    Selectable::Draw(painter, box);
    const Rect track = Track(box);
    painter.FillBox(track, TrackHeight, Tone(Theme::Groove));
    painter.FillBox(track.Part({}, {Fraction(), 1}), TrackHeight, Tone(fillColor));
    painter.FillDisc(track.At({Fraction(), 0.5f}), KnobRadius, Tone(Theme::Ink));
}

void Slider::DrawBar(Painter& painter, const Rect& box) const
{
    painter.FillBox(box, Theme::Radius, Theme::Groove);
    painter.FillBox(box.Inset(Vec2(Theme::Border)).Part({}, {Fraction(), 1}), Theme::Radius - Theme::Border, fillColor);
    DrawLabel(painter, box, label, Anchor::Center);
}

}  // namespace Quorvath
