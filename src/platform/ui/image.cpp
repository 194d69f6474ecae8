/*
 * Draws a sprite or a plain panel, cutting it to the filled part by clipping, so that a partial
 * fill does not squeeze the picture.
 */
#include "platform/ui/image.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"

namespace Quorvath {

REFLECT(Image, BASE(Widget), FIELDS(sprite, color, cornerRadius, keepAspect, fillAmount, fillFrom, blocksPointer));

void Image::Draw(Painter& painter, const Rect& box) const
{
    Rect rect = box;
    // The largest rectangle of the sprite's shape that fits: aspect 2 in a 200 by 50 box gives 100
    // by 50.
    if (sprite && keepAspect && sprite->aspect > 0)
        rect =
            Rect::Around(box.Center(), Vec2(sprite->aspect, 1) * std::min(box.Height(), box.Width() / sprite->aspect));

    const Vec2 from = FractionsOf(fillFrom);
    // An axis on which the anchor sits at 0.5 stays whole. From a corner both axes shrink, so an
    // amount of 0.5 shows a quarter of the area.
    const Vec2 shown{from.x == 0.5f ? 1 : Clamp01(fillAmount), from.y == 0.5f ? 1 : Clamp01(fillAmount)};
    Painter filled = fillAmount >= 1 ? painter : painter.Within(rect.Place(rect.Size() * shown, from));
    if (sprite)
        filled.DrawSprite(*sprite, rect, color, EulerAngles(Owner().LocalRotation()).z);
    else
        filled.FillBox(rect, cornerRadius, color);
}

}  // namespace Quorvath
