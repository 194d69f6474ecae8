#pragma once

#include <vector>

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Backpack;

/// The window on the player's inventory: a page of weapons and a page of other items, a button for each.
class InventoryWindow : public Component {
public:
    /// The one above it, or else the scene's, when left empty.
    Ref<Backpack> backpack;
    /// Active while it is open.
    Ref<Object> window;
    /// The parents of the two pages' rows.
    Ref<Object> equipmentList;
    Ref<Object> itemList;
    /// The template of a row: a button with a text below it, and perhaps an image named "Icon".
    Ref<Object> row;
    GenericInput closeInput{"Backspace", "B", "B"};
    /// While set, the player's controls do not change weapons.
    bool equipLocked = false;
    bool isOpen = false;

    Callbacks<> onOpen;
    Callbacks<> onClose;

    void Open();
    void Close();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Rebuild();
    void AddRow(int index);
    void FocusRow();

    std::vector<Ref<Object>> rows_;
    int focusedRow_ = 0;
    bool isStale_ = false;
};

}  // namespace Quorvath
