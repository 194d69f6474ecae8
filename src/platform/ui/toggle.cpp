/*
 * Draws a tick box beside the label of a Selectable and reports changes of its state. Activate
 * flips the state through SetIsOn, so a click and a call from code notify alike.
 */
#include "platform/ui/toggle.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(Toggle, BASE(Selectable), FIELDS(isOn_, onValueChanged), OPERATIONS(SetIsOn), PROPERTY(isOn, IsOn, SetIsOn));

void Toggle::SetIsOn(bool isOn)
{
    // The new state is stored before the handlers run, so one that asks IsOn gets the same answer
    // as its argument.
    if (std::exchange(isOn_, isOn) != isOn)
        onValueChanged.Fire(isOn);
}

void Toggle::Draw(Painter& painter, const Rect& box) const
{
    constexpr float SquareRadius = 5;
    constexpr float TickWidth = 3;
    Selectable::Draw(painter, box);

    const Vec2 size(labelSize * 1.15f);
    // Without a label the square sits in the middle; otherwise it keeps to the right, away from
    // the text.
    const Rect square =
        box.Inset({Theme::Padding, 0}).Place(size, FractionsOf(label.empty() ? Anchor::Center : Anchor::Right));
    painter.FillBox(square, SquareRadius, Tone(isOn_ ? Theme::Accent : Theme::Groove));
    if (isOn_)
        painter.DrawLine(square, {{0.22f, 0.5f}, {0.42f, 0.3f}, {0.78f, 0.72f}}, TickWidth, Theme::Panel);
    else
        painter.StrokeBox(square, SquareRadius, Theme::Border, Tone(Theme::FaintInk));
}

}  // namespace Quorvath
