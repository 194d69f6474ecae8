#include "platform/ui/text.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/painter.h"

namespace Quorvath {

REFLECT(Text, BASE(Widget), FIELDS(text, size, color, align, bold, wrap, outline, shadow), OPERATIONS(SetText));
REFLECT(RichText, BASE(Text), FIELDS(icons));

TextStyle Text::Style() const
{
    return {size, color, align, bold, wrap, outline, shadow, Icons()};
}

void Text::Draw(Painter& painter, const Rect& box) const
{
    painter.DrawText(text, box, Style());
}

Vec2 Text::PreferredSize(float width) const
{
    // Even an empty text has a wish, or it would take all of a list's spare room.
    return glm::max(TextLayout(Style(), TextMetrics()).Measure(text, width), Vec2(1));
}

}  // namespace Quorvath
