#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace Quorvath {

class Painter;

/// The mouse or a finger on a widget, in the widget's own units.
struct Pointer {
    Rect box;
    Vec2 position;
    /// The movement since the last call.
    Vec2 delta;
};

/// Whatever fills its object's rectangle on a canvas. Boxes are in canvas units, with their bottom left corner at zero.
class Widget : public Component {
public:
    virtual void Draw(Painter& /*painter*/, const Rect& /*box*/) const {}

    /// The size that it asks of a list, given the width on offer; 0 along an axis where it has no wish.
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

    /// Whether the pointer stops here, and so misses what lies beneath.
    virtual bool BlocksPointer() const { return false; }
    /// Whether it answers presses on itself and on the objects below it.
    virtual bool TakesPresses() const { return false; }
    /// Whether a drag that begins on it is its own, or else scrolls the view around it.
    virtual bool KeepsDrags() const { return false; }

    /// The mouse moved over it.
    virtual void OnPointerOver(const Pointer& /*pointer*/) {}
    /// Takes a turn of the wheel, or with false leaves it to the widgets above.
    virtual bool OnWheel(float /*notches*/) { return false; }
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    /// Follows every OnPointerDown, however the press ends.
    virtual void OnPointerUp() {}
    /// A click, a tap or the submit button.
    virtual void Activate() {}
};

}  // namespace Quorvath
