/*
 * Shows the backpack's stacks as rows of buttons, weapons in one list and everything else in
 * another. A change in the backpack only marks the rows as stale, and the next frame with the
 * window open rebuilds them. A click uses the stack behind its row and remembers the row, so that
 * the focus can return there after the rebuild.
 */
#include "platform/kits/character/inventory/inventory_window.h"

#include "platform/kits/character/inventory/backpack.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvath {

namespace {

void FillRow(Object& row, const ItemStack& stack)
{
    const std::string label =
        stack.amount > 1 ? fmt::format("{}  x{}", stack.item->name, stack.amount) : stack.item->name;
    // The text below the button is preferred, and the button's own label serves when there is
    // none.
    if (const Ref<Text> text = row.GetInChildren<Text>())
        text->text = label;
    else
        row.Get<Button>()->label = label;
    if (const Ref<Object> icon = row.FindChild("Icon")) {
        icon->SetActive(static_cast<bool>(stack.item->icon));
        icon->Get<Image>()->sprite = stack.item->icon;
    }
}

}  // namespace

REFLECT(InventoryWindow,
        FIELDS(backpack, window, equipmentList, itemList, row, closeInput, equipLocked, isOpen, onOpen, onClose),
        OPERATIONS(Open, Close));

void InventoryWindow::OnCreate()
{
    if (!backpack)
        backpack = Owner().GetInParents<Backpack>();
    if (!backpack)
        backpack = Find<Backpack>(Inactive::Include);
    // Not rebuilt at once: the change may come from a row's own click.
    if (backpack)
        backpack->onChanged.Add(this, [this] { isStale_ = true; });
    if (window)
        window->SetActive(isOpen);
}

void InventoryWindow::Open()
{
    // The exchange makes a second call do nothing, so onOpen fires once for each opening.
    if (std::exchange(isOpen, true))
        return;
    focusedRow_ = 0;
    Rebuild();
    if (window)
        window->SetActive(true);
    onOpen.Fire();
}

void InventoryWindow::Close()
{
    if (!std::exchange(isOpen, false))
        return;
    if (window)
        window->SetActive(false);
    onClose.Fire();
}

void InventoryWindow::OnFrame()
{
    if (!isOpen)
        return;
    if (closeInput.WasReleased()) {
        // The menu that comes back answers to the same button.
        Input::Swallow();
        Close();
        return;
    }
    // Rebuilt before the focus is set, since rebuilding destroys the row that had it.
    if (isStale_)
        Rebuild();
    FocusRow();
}

void InventoryWindow::Rebuild()
{
    isStale_ = false;
    // The list is emptied before the old rows are destroyed, so rows_ holds none of them
    // meanwhile.
    for (const Ref<Object>& old : std::exchange(rows_, {}))
        DestroyNow(old);
    for (int index = 0; row && backpack && index < Count(backpack->stacks); ++index)
        AddRow(index);
}

void InventoryWindow::AddRow(int index)
{
    const ItemStack stack = At(backpack->stacks, index);
    const Ref<Object> list = stack.item->kind == ItemKind::Weapon ? equipmentList : itemList;
    if (!list)
        return;
    const Ref<Object> added = Instantiate(row, list);
    added->SetName(stack.item->name);
    added->SetActive(true);
    FillRow(*added, stack);
    // The index counts stacks and place counts rows. They differ once a stack has no list to go
    // in: if stack 0 is skipped, stack 1 gets place 0.
    added->Get<Button>()->onClick.Add(this, [this, index, place = Count(rows_)] {
        focusedRow_ = place;
        // After a change the index may point at another stack, so clicks are ignored until the
        // rebuild.
        if (!isStale_)
            backpack->UseStack(index);
    });
    rows_.push_back(added);
}

/// Keeps the focus in the window, on the row that was used last or the nearest that shows.
void InventoryWindow::FocusRow()
{
    const Ref<Object> focus = EventSystem::Focus();
    if (focus && focus->IsActive() && (!window || focus->IsWithin(*window)))
        return;
    Ref<Object> chosen;
    // Takes the last visible row up to focusedRow_, or else the first visible one after it. With
    // focusedRow_ at 2, rows 0 and 1 showing give 1, and row 3 alone gives 3.
    for (int place = 0; place < Count(rows_); ++place)
        if (const Ref<Object> shown = At(rows_, place); shown && shown->IsActive() && (!chosen || place <= focusedRow_))
            chosen = shown;
    EventSystem::SetFocus(chosen);
}

}  // namespace Quorvath
