/*
 * Converts between screen pixels and a sheet's units, and keeps a surface in the interface's list
 * while it is enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"
#include "platform/ui/interface.h"

namespace Quorvath {

REFLECT(Widget);
REFLECT(Surface, BASE(Widget), FIELDS(sortOrder, referenceSize));
REFLECT(Canvas, BASE(Surface));
REFLECT(CanvasGroup, FIELDS(alpha, interactable, blocksPointer));

float Surface::PixelsPerUnit() const
{
    const Vec2 fits = Screen::Get().Size() / glm::max(referenceSize, Vec2(1));
    // The smaller ratio keeps the whole reference area visible. At 1920 by 720 the default gives
    // 1.5 and 1, so 1 is taken.
    return std::min(fits.x, fits.y);
}

Vec2 Surface::Size() const
{
    return Screen::Get().Size() / PixelsPerUnit();
}

Vec2 Surface::ScreenToOffset(Vec2 pixels) const
{
    return (pixels - Screen::Get().Size() * 0.5f) / PixelsPerUnit();
}

void Surface::OnEnable()
{
    Interface::Get().surfaces.emplace_back(this);
}

void Surface::OnDisable()
{
    RemoveFirst(Interface::Get().surfaces, Ref(this));
}

}  // namespace Quorvath
