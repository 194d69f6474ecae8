#pragma once

#include "platform/ui/widget.h"

namespace Quorvath {

/// A sheet over the whole screen, on which its object and those below it are laid out and drawn.
class Surface : public Widget {
public:
    /// A higher one lies on top; among equals, the younger.
    int sortOrder = 0;
    /// The sheet is scaled so that an area of this many units just fits the screen.
    Vec2 referenceSize{1280, 720};

    float PixelsPerUnit() const;
    /// The screen, in units.
    Vec2 Size() const;
    /// A point of the screen as the `offset` of a rectangle that is anchored at the centre.
    Vec2 ScreenToOffset(Vec2 pixels) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// The root of a menu or of a part of the HUD.
class Canvas : public Surface {};

/// Fades, disables or lets the pointer through everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace Quorvath
