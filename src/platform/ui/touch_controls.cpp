/*
 * Turns presses and drags into input values for the mobile device. The stick and the button
 * remember what they last fed and feed again only on a change, so they must be told of the
 * release: OnPointerUp returns them to rest, and OnDisable calls it too, so that no input stays
 * held. The look area feeds movement alone and has nothing to undo.
 */
#include "platform/ui/touch_controls.h"

#include "platform/input/input.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(TouchControl, BASE(Widget));
REFLECT(TouchStick, BASE(TouchControl), FIELDS(horizontal, vertical));
REFLECT(TouchLookArea, BASE(TouchControl), FIELDS(horizontal, vertical, sensitivity));
REFLECT(TouchButton, BASE(TouchControl), FIELDS(inputs, label, icon));

namespace {

/// The share of a stick's radius that its knob takes up; it travels the rest.
constexpr float KnobShare = 0.4f;

float RadiusOf(const Rect& box)
{
    return std::min(box.Width(), box.Height()) / 2;
}

void DrawPad(Painter& painter, const Rect& box, bool isHeld)
{
    const float radius = RadiusOf(box);
    painter.FillDisc(box.Center(), radius, (isHeld ? Theme::Accent : Theme::Panel).WithAlpha(0.5f));
    // A corner radius of half the side makes the outline a circle.
    painter.StrokeBox(Rect::Around(box.Center(), Vec2(2 * radius)), radius, Theme::Border, Theme::Ink.WithAlpha(0.5f));
}

}  // namespace

bool TouchControl::IsShown()
{
    return Input::Device() == InputDevice::Mobile;
}

void TouchStick::OnPointerDrag(const Pointer& pointer)
{
    const Vec2 pull = pointer.position - pointer.box.Center();
    // Dividing by the larger of the knob's travel and the pull keeps the tilt's length within 1.
    // With a radius of 50 the travel is 30, so a pull of 15 gives 0.5 and one of 60 gives 1. The
    // last term avoids a division by zero in an empty box.
    Tilt(pull / std::max({RadiusOf(pointer.box) * (1 - KnobShare), glm::length(pull), 1.0f}));
}

void TouchStick::Tilt(Vec2 tilt)
{
    if (std::exchange(tilt_, tilt) == tilt)
        return;
    Input::Feed(InputDevice::Mobile, horizontal, tilt.x);
    Input::Feed(InputDevice::Mobile, vertical, tilt.y);
}

void TouchStick::Draw(Painter& painter, const Rect& box) const
{
    if (!IsShown())
        return;
    const float radius = RadiusOf(box);
    DrawPad(painter, box, false);
    // At full tilt the knob's centre lies at 0.6 of the radius and its edge just meets the rim.
    painter.FillDisc(box.Center() + tilt_ * radius * (1 - KnobShare), radius * KnobShare, Theme::Ink.WithAlpha(0.7f));
}

void TouchLookArea::OnPointerDrag(const Pointer& pointer)
{
    const Vec2 motion = pointer.delta * Input::MotionPerPixel * sensitivity;
    Input::FeedMotion(InputDevice::Mobile, horizontal, motion.x);
    Input::FeedMotion(InputDevice::Mobile, vertical, motion.y);
}

void TouchButton::SetHeld(bool isHeld)
{
    if (std::exchange(isHeld_, isHeld) == isHeld)
        return;
    for (const std::string& input : inputs)
        Input::Feed(InputDevice::Mobile, input, isHeld ? 1 : 0);
}

void TouchButton::Draw(Painter& painter, const Rect& box) const
{
    constexpr float LabelShare = 0.42f;
    if (!IsShown())
        return;
    DrawPad(painter, box, isHeld_);
    // The icon's square is as wide as the pad's radius, and the label is drawn over it.
    if (icon)
        painter.DrawSprite(*icon, Rect::Around(box.Center(), Vec2(RadiusOf(box))), Colors::White);
    painter.DrawText(label, box, {RadiusOf(box) * LabelShare, Theme::Ink, Anchor::Center});
}

}  // namespace Quorvath
