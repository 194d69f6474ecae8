/*
 * Registers the picture's shapes for reflection and rejects a shape whose number of points its
 * form cannot use.
 */
#include "platform/ui/sprite.h"

#include "platform/core/error.h"
#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/path.h"

namespace Quorvath {

REFLECT_ENUM(Sprite::Form, Box, Disc, Ring, Star, Polygon, Line);
REFLECT(Sprite::Shape, FIELDS(form, color, center, size, rotation, radius, thickness, tips, points));
REFLECT(Sprite, FIELDS(aspect, shapes));

void Sprite::Shape::AfterLoad() const
{
    // Forms other than a polygon or a line need no points, yet the upper limit holds for them as
    // well.
    const int fewest = form == Form::Polygon ? 3 : form == Form::Line ? 2 : 0;
    if (Count(points) < fewest || Count(points) > Path::Capacity)
        throw GameError(fmt::format("this shape takes from {} to {} points", fewest, Path::Capacity));
}

}  // namespace Quorvath
