#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace Quorvath {

/// A sprite tinted by a colour or, without a sprite, a plain panel of that colour.
class Image : public Widget {
public:
    Ref<Sprite> sprite;
    Color color = Colors::White;
    /// Of the plain panel.
    float cornerRadius = 0;
    bool keepAspect = true;
    /// The part that shows, measured from the side or corner `fillFrom`.
    float fillAmount = 1;
    Anchor fillFrom = Anchor::Left;
    /// An image that cannot be seen never blocks.
    bool blocksPointer = true;

    void Draw(Painter& painter, const Rect& box) const override;
    bool BlocksPointer() const override { return blocksPointer && color.a > 0; }
};

}  // namespace Quorvath
