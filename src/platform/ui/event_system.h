#pragma once

#include "platform/core/outcome.h"
#include "platform/scene/object.h"

namespace Quorvath {

/// For a component that wants to know when its object gains or loses the focus.
class SelectListener {
public:
    virtual ~SelectListener() = default;

    virtual void OnSelect() = 0;
    virtual void OnDeselect() {}
};

/// The focus and the pointer's place in the interface. It needs no object in the scene.
namespace EventSystem {

Ref<Object> Focus();
/// Any object can hold the focus, and an empty one clears it. Giving it to its holder again does nothing. A row of a
/// scroll view is scrolled into sight, unless `reveal` is off.
void SetFocus(Ref<Object> object, bool reveal = true);

/// Whether the mouse rests on a control, or has pressed one and not let go.
bool IsPointerOverControl();

/// Clicks whatever lies at a point of the screen, as the mouse would: for a pointer that a pad steers.
void ClickAt(Vec2 pixels);
/// Clicks a control wherever it is, unless it is inactive, not interactable, or on a canvas and covered.
Outcome Click(Object& control);

}  // namespace EventSystem
}  // namespace Quorvath
