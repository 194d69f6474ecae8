/*
 * Draws a button as a plate with its label centred on top of it.
 */
#include "platform/ui/button.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Button, BASE(Selectable), FIELDS(onClick));

void Button::Draw(Painter& painter, const Rect& box) const
{
    DrawPlate(painter, box);
    DrawLabel(painter, box, label, Anchor::Center);
}

}  // namespace Quorvath
