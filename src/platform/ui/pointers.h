#pragma once

#include <optional>
#include <vector>

#include "platform/ui/widget.h"

namespace Quorvath {

/// Brings the mouse and the fingers to the widgets beneath them.
class Pointers {
public:
    void Run();

    /// Whether the mouse is on the object or on one below it.
    bool IsOver(const Object& object) const { return hovered_ && hovered_->IsWithin(object); }
    bool IsMouseOnControl() const;

    void ClickAt(Vec2 pixels);
    void Click(Object& control);

private:
    /// A mouse button or a finger that went down on the interface.
    struct Press {
        /// Empty for the mouse.
        std::optional<int> finger;
        /// The object that answers it.
        Ref<Object> target;
        Ref<Widget> widget;
        Vec2 start;
        Vec2 last;
    };

    void RunMouse();
    void Hover(Ref<Object> object);
    void Down(std::optional<int> finger, Vec2 pixels);
    void Drag(std::optional<int> finger, Vec2 pixels);
    void Up(std::optional<int> finger, Vec2 pixels);
    std::vector<Press>::iterator PressOf(std::optional<int> finger);

    Ref<Object> hovered_;
    std::vector<Press> presses_;
};

}  // namespace Quorvath
