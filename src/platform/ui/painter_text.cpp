/*
 * Breaks text into lines, places them in a rectangle and records them in the draw list as
 * character runs and icon sprites. DrawText counts the lines that fit, then lays them out again
 * and shortens the last one if text is left over. PaintLine walks a line glyph by glyph, and
 * PaintRun records each stretch between icons as layered copies. Runs refer to list_.characters by
 * byte offset, so a stretch must be recorded before characters that are not part of it are
 * appended.
 */
#include "platform/core/text.h"
#include "platform/ui/painter.h"

namespace Quorvath {
namespace {

// In ems.
constexpr float Ascent = 0.95f;
constexpr float IconDrop = 0.14f;
constexpr float OutlineWidth = 0.06f;
constexpr float ShadowDistance = 0.07f;

constexpr std::string_view Ellipsis = "\u2026";

// TakeLine advances the view it is given. This one is a copy, so DrawText can take the same lines
// again from the start.
int CountLines(const TextLayout& layout, std::string_view text, float width, int most)
{
    int count = 0;
    for (; count < most && !text.empty(); ++count)
        layout.TakeLine(text, width);
    return count;
}

}  // namespace

void Painter::DrawText(std::string_view text, const Rect& rect, const TextStyle& style)
{
    TextStyle scaled = style;
    scaled.size = ToPixels(style.size);
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(scaled.size >= 1))
        return;
    const TextLayout layout(scaled, metrics_);
    const Rect box = placement_.ToScreen(rect);
    const Vec2 align = FractionsOf(style.align);

    const float room = style.wraps ? box.Height() : placement_.clip.Height();
    // The 0.1 admits a line that misses by less than a tenth of its height: room 59 with lines of
    // 20 gives 2.95 + 0.1, so 3 lines. One line is drawn however low the box is.
    const int count = CountLines(layout, text, box.Width(), std::max(FloorToInt(room / layout.LineHeight() + 0.1f), 1));
    float top = box.Place({0, static_cast<float>(count) * layout.LineHeight()}, align).max.y;

    for (int index = 1; index <= count; ++index, top -= layout.LineHeight()) {
        std::string_view from = text;
        TextLayout::Line line = layout.TakeLine(text, box.Width());
        const bool isCut = index == count && !text.empty();
        if (isCut) {
            const float ellipsis = layout.Measure(Ellipsis, 0).x;
            // Takes the last line again from its own start, leaving room for the ellipsis. Adding
            // the ellipsis to the width keeps the two aligned as one.
            line = layout.TakeLine(from, box.Width() - ellipsis, TextLayout::Break::Anywhere);
            line.width += ellipsis;
        }
        const Vec2 start{box.Place({line.width, 0}, align).min.x, top - Ascent * scaled.size};
        const Vec2 end = PaintLine(line.text, glm::round(start), scaled);
        if (isCut)
            PaintLine(Ellipsis, end, scaled);
    }
}

Vec2 Painter::PaintLine(std::string_view text, Vec2 pen, const TextStyle& style)
{
    const TextLayout layout(style, metrics_);
    std::size_t firstByte = list_.characters.size();
    Vec2 origin = pen;
    while (!text.empty() && pen.x < placement_.clip.max.x) {
        const TextLayout::Glyph glyph = layout.TakeGlyph(text);
        if (glyph.icon) {
            PaintRun(firstByte, origin, style);
            // The icon is as high as the text size and hangs 0.14 of it below the baseline: at
            // size 50 it reaches from 7 below to 43 above.
            const Vec2 center = pen + Vec2(glyph.advance / 2, (0.5f - IconDrop) * style.size);
            PaintSprite(*glyph.icon, Rect::Around(center, Vec2(glyph.icon->aspect, 1) * style.size),
                        Colors::White.WithAlpha(style.color.a), 0);
            firstByte = list_.characters.size();
            origin.x = pen.x + glyph.advance;
        } else {
            AppendCharacter(list_.characters, glyph.character);
        }
        pen.x += glyph.advance;
    }
    PaintRun(firstByte, origin, style);
    return pen;
}

void Painter::PaintRun(std::size_t firstByte, Vec2 origin, const TextStyle& style)
{
    const std::size_t byteCount = list_.characters.size() - firstByte;
    const std::size_t first = list_.runs.size();
    const auto add = [&](Vec2 direction, float ems, Color color) {
        // Rounding up keeps the shift in whole pixels and at least one: at size 20 the shadow's
        // 1.4 becomes 2.
        const Vec2 shift = direction * std::ceil(ems * style.size);
        if (color.a > 0 && byteCount > 0)
            list_.runs.push_back({origin + shift, style.size, style.isBold, Faded(color), firstByte, byteCount});
    };

    // Both fade with the text.
    add({1, -1}, ShadowDistance, style.shadow.WithAlpha(style.shadow.a * style.color.a));
    for (const Vec2& direction : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        add(direction, OutlineWidth, style.outline.WithAlpha(style.outline.a * style.color.a));
    add({}, 0, style.color);
    Emit(DrawList::Kind::Text, first, list_.runs.size());
}

}  // namespace Quorvath
