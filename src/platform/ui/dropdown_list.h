#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"

namespace Quorvath {

/// The open list of a dropdown. It covers the screen, so a press anywhere else closes it and does nothing more.
class DropdownList : public Surface {
public:
    /// Makes a list that hangs from the dropdown.
    static Ref<DropdownList> Open(Dropdown& dropdown);

    /// The option that a submit would take.
    int Marked() const { return marked_; }
    void Mark(int option);

    void Draw(Painter& painter, const Rect& box) const override;
    bool BlocksPointer() const override { return true; }
    bool TakesPresses() const override { return true; }
    bool KeepsDrags() const override { return true; }
    void OnPointerOver(const Pointer& pointer) override;
    bool OnWheel(float notches) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void Activate() override;

private:
    int RowCount() const;
    float RowHeight() const;
    Rect Panel() const;
    /// The rectangle of a row on show, counted from the top.
    Rect Row(int row) const;
    void ScrollTo(int firstOption);

    Ref<Dropdown> dropdown_;
    /// What it hangs from, as fractions of the screen.
    Rect hook_;
    int marked_ = 0;
    int firstOption_ = 0;
    bool isPressInside_ = false;
    bool hasScrolled_ = false;
    float dragged_ = 0;
};

}  // namespace Quorvath
