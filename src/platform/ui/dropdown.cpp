/*
 * Holds the chosen index of a dropdown and opens or closes its list. The first Activate opens a
 * DropdownList; the next takes the option marked there, closes it and sets the value.
 */
#include "platform/ui/dropdown.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/dropdown_list.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(Dropdown, BASE(Selectable), FIELDS(options, value_, onValueChanged),
        OPERATIONS(SetValue, Caption, ClearOptions, AddOptions, IsOpen, Close), PROPERTY(value, Value, SetValue));

int Dropdown::Limited(int value) const
{
    // Without options the upper limit is -1, and the outer max then gives 0. std::clamp must not
    // be called with such crossed limits.
    return std::max(std::min(value, Count(options) - 1), 0);
}

void Dropdown::SetValue(int value)
{
    const int before = Value();
    value_ = Limited(value);
    if (value_ != before)
        onValueChanged.Fire(Value());
}

std::string_view Dropdown::Caption() const
{
    return options.empty() ? std::string_view() : At(options, Value());
}

void Dropdown::ClearOptions()
{
    options.clear();
    value_ = 0;
}

void Dropdown::AddOptions(const std::vector<std::string>& added)
{
    options.insert(options.end(), added.begin(), added.end());
}

void Dropdown::Close()
{
    // Emptying list_ first means that a Close reached again from the calls below finds nothing to
    // do.
    if (const Ref<DropdownList> list = std::exchange(list_, {})) {
        list->SetEnabled(false);
        Destroy(list->Owner());
    }
}

void Dropdown::Activate()
{
    if (list_) {
        // Read before Close, which lets go of the list.
        const int marked = list_->Marked();
        Close();
        SetValue(marked);
    } else if (!options.empty()) {
        list_ = DropdownList::Open(*this);
    }
}

bool Dropdown::Steer(Heading heading)
{
    if (list_ && (heading == Heading::Up || heading == Heading::Down))
        list_->Mark(list_->Marked() + (heading == Heading::Up ? -1 : 1));
    // While the list is open this is true for left and right too, though they move nothing.
    return IsOpen();
}

void Dropdown::Draw(Painter& painter, const Rect& box) const
{
    constexpr Vec2 ArrowSize{14, 7};
    Selectable::Draw(painter, box);

    Rect caption = ValueArea(box);
    caption.max.x -= ArrowSize.x + Theme::Padding;
    DrawLabel(painter, caption, Caption(), Anchor::Left);
    const Rect arrow = box.Inset({Theme::Padding, 0}).Place(ArrowSize, FractionsOf(Anchor::Right));
    painter.DrawLine(arrow, {{0, 1}, {0.5f, 0}, {1, 1}}, Theme::Border, Tone(Theme::Accent));
}

}  // namespace Quorvath
