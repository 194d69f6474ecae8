/*
 * Turns boxes, discs, lines and sprites, given in an object's units, into coloured triangles in
 * pixels. The public methods convert through the placement and build a Path; Fill and Stroke
 * append its vertices, and Emit records them as a command under the current clip. Copies made by
 * Within share the draw list, so their output stays in the order of the calls.
 */
#include "platform/ui/painter.h"

#include "platform/ui/path.h"

namespace Quorvath {
namespace {

Path OutlineOf(const Sprite::Shape& shape, const Rect& frame, float unit)
{
    // Centre and size are fractions of the frame, whereas radius and thickness are multiples of
    // `unit`, the frame's shorter side, so corners and rings keep their form in a stretched frame.
    const Rect rect = Rect::Around(frame.At(shape.center), frame.Size() * shape.size);
    switch (shape.form) {
    case Sprite::Form::Box: return Path::Box(rect, shape.radius * unit);
    case Sprite::Form::Disc: return Path::Ellipse(rect);
    // The stroke runs along the middle of the ring, so half its thickness is taken off to keep the
    // outer edge on the rectangle: thickness 0.2 at unit 50 is 10 pixels wide, inset by 5.
    case Sprite::Form::Ring: return Path::Ellipse(rect.Inset(Vec2(shape.thickness * unit / 2)));
    case Sprite::Form::Star: return Path::Star(rect, shape.tips);
    case Sprite::Form::Polygon:
    case Sprite::Form::Line: break;
    }
    Path path;
    for (const Vec2& point : shape.points)
        path.Add(rect.At(point));
    return path;
}

}  // namespace

Painter Painter::Within(const Rect& rect) const
{
    Painter clipped = *this;
    // Clips intersect, so nesting can only narrow the visible part.
    clipped.placement_.clip = placement_.clip.Overlap(placement_.ToScreen(rect));
    return clipped;
}

Rect Painter::Snapped(const Rect& rect) const
{
    const Rect pixels = placement_.ToScreen(rect);
    // Rounding the edges instead of the size keeps neighbours joined: 0 to 10.4 and 10.4 to 20.8
    // become 0 to 10 and 10 to 21. A sliver from 10.1 to 10.4 becomes empty, and FillBox then
    // draws nothing.
    return {glm::round(pixels.min), glm::round(pixels.max)};
}

void Painter::FillBox(const Rect& rect, float radius, Color color)
{
    if (const Rect pixels = Snapped(rect); !pixels.IsEmpty())
        Fill(Path::Box(pixels, ToPixels(radius)), color);
}

void Painter::StrokeBox(const Rect& rect, float radius, float width, Color color)
{
    // A border is at least one whole pixel wide, however small the scale.
    const float pixels = std::max(std::round(ToPixels(width)), 1.0f);
    if (const Rect middle = Snapped(rect).Inset(Vec2(pixels / 2)); !middle.IsEmpty())
        Stroke(Path::Box(middle, ToPixels(radius) - pixels / 2), pixels, true, color);
}

void Painter::FillDisc(Vec2 center, float radius, Color color)
{
    Fill(Path::Ellipse(placement_.ToScreen(Rect::Around(center, Vec2(2 * radius)))), color);
}

void Painter::DrawLine(const Rect& rect, std::initializer_list<Vec2> points, float width, Color color)
{
    Path path;
    for (const Vec2& point : points)
        path.Add(placement_.ToScreen(rect).At(point));
    Stroke(path, ToPixels(width), false, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees)
{
    PaintSprite(sprite, placement_.ToScreen(rect), tint, degrees);
}

void Painter::PaintSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees)
{
    const float unit = std::min(rect.Width(), rect.Height());
    for (const Sprite::Shape& shape : sprite.shapes) {
        Path path = OutlineOf(shape, rect, unit);
        // The shape turns about its own centre before the whole sprite turns about the middle. The
        // other way round, the second turn would use a centre that the shape had already left.
        path.Rotate(rect.At(shape.center), shape.rotation);
        path.Rotate(rect.Center(), degrees);

        const Color own = shape.color;
        const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        if (shape.form == Sprite::Form::Ring || shape.form == Sprite::Form::Line)
            Stroke(path, shape.thickness * unit, shape.form == Sprite::Form::Ring, color);
        else
            Fill(path, color);
    }
}

void Painter::Fill(const Path& path, Color color)
{
    // The start is noted before anything is appended. A fully transparent colour adds no vertices,
    // and Emit then sees an empty range.
    const std::size_t first = list_.vertices.size();
    if (color.a > 0)
        path.Fill(Faded(color), list_.vertices);
    Emit(DrawList::Kind::Triangles, first, list_.vertices.size());
}

void Painter::Stroke(const Path& path, float width, bool isClosed, Color color)
{
    const std::size_t first = list_.vertices.size();
    if (color.a > 0)
        path.Stroke(width, isClosed, Faded(color), list_.vertices);
    Emit(DrawList::Kind::Triangles, first, list_.vertices.size());
}

void Painter::Emit(DrawList::Kind kind, std::size_t first, std::size_t end)
{
    // Under an empty clip the vertices stay in the list, but no command refers to them.
    if (first == end || placement_.clip.IsEmpty())
        return;
    DrawList::Command* const last = list_.commands.empty() ? nullptr : &list_.commands.back();
    // Adjoining ranges of the same kind and clip become one command: vertices 0 to 6 followed by 6
    // to 12 give a count of 12. A gap must prevent this, or the command would also draw the
    // vertices skipped above.
    if (last && last->kind == kind && last->clip == placement_.clip && last->first + last->count == first)
        last->count = end - last->first;
    else
        list_.commands.push_back({kind, placement_.clip, first, end - first});
}

}  // namespace Quorvath
