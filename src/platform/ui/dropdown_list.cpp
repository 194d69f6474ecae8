/*
 * Shows a dropdown's options in a panel of up to eight rows and turns pointer input into a marked
 * option. A press, its drags and the final Activate work together: the press records whether it
 * began inside the panel, drags record whether the list scrolled, and Activate decides from both.
 * The choice itself is made by the dropdown, which reads Marked().
 */
#include "platform/ui/dropdown_list.h"

#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"
#include "platform/ui/theme.h"

namespace Quorvath {

REFLECT(DropdownList, BASE(Surface));

namespace {

constexpr int MostRows = 8;
constexpr float Rim = 4;

}  // namespace

Ref<DropdownList> DropdownList::Open(Dropdown& dropdown)
{
    return Object::Create("Dropdown List", dropdown.Owner())->Add<DropdownList>([&](DropdownList& list) {
        list.dropdown_ = dropdown;
        // Needs dropdown_, set just before, to count the options.
        list.Mark(dropdown.Value());
        // Being younger, it lies over its own canvas, and still beneath whatever covers that.
        if (const Ref<Surface> surface = dropdown.Owner().GetInParents<Surface>()) {
            list.sortOrder = surface->sortOrder;
            list.referenceSize = surface->referenceSize;
        }
        if (const Placement* placement = Interface::Get().LayOut().Find(dropdown.Owner())) {
            const Rect area = placement->ToScreen(dropdown.ValueArea(placement->Box()));
            // Kept as fractions so that Panel can place it again at any screen size.
            list.hook_ = {area.min / Screen::Get().Size(), area.max / Screen::Get().Size()};
        }
    });
}

int DropdownList::RowCount() const
{
    return std::min(Count(dropdown_->options), MostRows);
}

float DropdownList::RowHeight() const
{
    return dropdown_->labelSize * 1.7f;
}

Rect DropdownList::Panel() const
{
    const Rect hook = Rect{{}, Size()}.Part(hook_.min, hook_.max);
    const float height = static_cast<float>(RowCount()) * RowHeight() + 2 * Rim;
    // Near the bottom of the screen the panel moves up over its dropdown: a hook at 100 and a
    // height of 150 give 4, not -50.
    const float bottom = std::max(hook.min.y - height, Rim);
    return {{hook.min.x, bottom}, {hook.max.x, bottom + height}};
}

Rect DropdownList::Row(int row) const
{
    const Rect rows = Panel().Inset(Vec2(Rim));
    const float top = rows.max.y - static_cast<float>(row) * RowHeight();
    return {{rows.min.x, top - RowHeight()}, {rows.max.x, top}};
}

void DropdownList::Mark(int option)
{
    marked_ = std::max(std::min(option, Count(dropdown_->options) - 1), 0);
    // Scrolls just far enough to show the marked option. Going from first option 0 to mark 10
    // clamps to between 3 and 10, so rows 3 to 10 show.
    ScrollTo(std::clamp(firstOption_, marked_ - MostRows + 1, marked_));
}

void DropdownList::ScrollTo(int firstOption)
{
    // With eight options or fewer the upper limit is 0, so nothing scrolls.
    firstOption_ = std::clamp(firstOption, 0, Count(dropdown_->options) - RowCount());
}

void DropdownList::OnPointerOver(const Pointer& pointer)
{
    for (int row = 0; row < RowCount(); ++row) {
        if (Row(row).Contains(pointer.position))
            Mark(firstOption_ + row);
    }
}

bool DropdownList::OnWheel(float notches)
{
    ScrollTo(firstOption_ - (notches > 0 ? 1 : -1));
    return true;
}

void DropdownList::OnPointerDown(const Pointer& pointer)
{
    isPressInside_ = Panel().Contains(pointer.position);
    hasScrolled_ = false;
    dragged_ = 0;
    // Marks the pressed row at once, so that Activate takes it even if the pointer never hovered.
    OnPointerOver(pointer);
}

void DropdownList::OnPointerDrag(const Pointer& pointer)
{
    dragged_ += pointer.delta.y;
    // Only whole rows scroll, and the rest carries over: with rows 34 high, a drag of 80 moves two
    // rows and keeps 12.
    const int rows = RoundToInt(std::trunc(dragged_ / RowHeight()));
    if (rows == 0)
        return;
    dragged_ -= static_cast<float>(rows) * RowHeight();
    hasScrolled_ = true;
    ScrollTo(firstOption_ + rows);
}

void DropdownList::Activate()
{
    // A press outside closes without choosing; one that scrolled leaves the list open.
    if (!isPressInside_)
        dropdown_->Close();
    else if (!hasScrolled_)
        dropdown_->Activate();
}

void DropdownList::Draw(Painter& painter, const Rect&) const
{
    painter.FillBox(Panel(), Theme::Radius, Theme::Panel);
    painter.StrokeBox(Panel(), Theme::Radius, 1, Theme::FaintInk);

    const std::vector<std::string>& options = dropdown_->options;
    // The index check matters when options shrink while the list is open, as firstOption_ may then
    // be too high.
    for (int row = 0; row < RowCount() && HasIndex(options, firstOption_ + row); ++row) {
        const int option = firstOption_ + row;
        if (option == marked_)
            painter.FillBox(Row(row), Theme::Radius - Rim, Theme::HoveredPlate);
        painter.DrawText(At(options, option), Row(row).Inset({Theme::Padding - Rim, 0}),
                         {dropdown_->labelSize, option == dropdown_->Value() ? Theme::Accent : Theme::Ink});
    }

    if (Count(options) > MostRows) {
        const auto fromTop = [&](int option) {
            return 1 - static_cast<float>(option) / static_cast<float>(Count(options));
        };
        const Rect rows = Panel().Inset(Vec2(Rim));
        const Rect track = rows.Place({Rim, rows.Height()}, FractionsOf(Anchor::Right));
        // With 20 options and the first shown being 5, the thumb spans 0.35 to 0.75 of the track.
        painter.FillBox(track.Part({0, fromTop(firstOption_ + MostRows)}, {1, fromTop(firstOption_)}), Rim,
                        Theme::FaintInk);
    }
}

}  // namespace Quorvath
