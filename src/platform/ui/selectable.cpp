#include "platform/ui/selectable.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(Selectable, BASE(Widget),
        FIELDS(label, labelSize, interactable, navigable, focusOnEnable, flat, up, down, left, right),
        OPERATIONS(Select, HasFocus, IsUsable));

bool Selectable::IsUsable() const
{
    if (!IsRunning() || !interactable)
        return false;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

bool Selectable::HasFocus() const
{
    return EventSystem::Focus().Get() == &Owner();
}

void Selectable::Select()
{
    EventSystem::SetFocus(Owner());
}

void Selectable::OnEnable()
{
    if (focusOnEnable)
        Interface::Get().focusRequest = Owner();
}

Vec2 Selectable::PreferredSize(float) const
{
    return {0, labelSize * Theme::RowHeight};
}

void Selectable::Draw(Painter& painter, const Rect& box) const
{
    DrawPlate(painter, box);
    DrawLabel(painter, box, label, Anchor::Left);
}

void Selectable::DrawPlate(Painter& painter, const Rect& box) const
{
    const bool isUsable = IsUsable();
    const bool isFocused = isUsable && HasFocus();
    // The mouse brings the focus along to what the keys can reach, so such a control is lit by the focus alone: a mouse
    // that rests where the keys have left is no second choice.
    const bool isLit = isFocused || (isUsable && !navigable && Interface::Get().pointers.IsOver(Owner()));
    if (isLit || !flat)
        painter.FillBox(box, Theme::Radius, isLit ? Theme::HoveredPlate : Tone(Theme::Plate));
    if (isFocused)
        painter.StrokeBox(box, Theme::Radius, Theme::Border, Theme::Accent);
}

void Selectable::DrawLabel(Painter& painter, const Rect& box, std::string_view text, Anchor align) const
{
    // A small square button needs all of its width.
    const float padding = box.Width() > 2 * box.Height() ? Theme::Padding : Theme::Border;
    painter.DrawText(text, box.Inset({padding, 0}), {labelSize, Tone(Theme::Ink), align});
}

Rect Selectable::ValueArea(const Rect& box) const
{
    return box.Part({label.empty() ? 0 : 0.5f, 0}, {1, 1});
}

Color Selectable::Tone(Color color) const
{
    return IsUsable() ? color : color.WithAlpha(color.a * Theme::DisabledAlpha);
}

}  // namespace Quorvath
