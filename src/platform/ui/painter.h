#pragma once

#include <initializer_list>

#include "platform/ui/draw_list.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace Quorvath {

class Path;

/// Adds to a draw list what the widgets of one object draw in their own units.
class Painter {
public:
    Painter(DrawList& list, const TextMetrics& metrics, const Placement& placement)
        : list_(list), metrics_(metrics), placement_(placement)
    {}

    /// A painter that leaves alone whatever lies outside `rect`.
    Painter Within(const Rect& rect) const;

    void FillBox(const Rect& rect, float radius, Color color);
    /// The border lies inside the rectangle.
    void StrokeBox(const Rect& rect, float radius, float width, Color color);
    void FillDisc(Vec2 center, float radius, Color color);
    /// A line through points that are given as fractions of `rect`.
    void DrawLine(const Rect& rect, std::initializer_list<Vec2> points, float width, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0);
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style);

private:
    Color Faded(Color color) const { return color.WithAlpha(color.a * placement_.alpha); }
    float ToPixels(float length) const { return length * std::min(placement_.scale.x, placement_.scale.y); }
    /// On whole pixels, so that straight edges stay crisp.
    Rect Snapped(const Rect& rect) const;

    void Fill(const Path& path, Color color);
    void Stroke(const Path& path, float width, bool isClosed, Color color);
    void Emit(DrawList::Kind kind, std::size_t first, std::size_t end);

    // In pixels.
    void PaintSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees);
    /// Returns where the pen ends up.
    Vec2 PaintLine(std::string_view text, Vec2 pen, const TextStyle& style);
    void PaintRun(std::size_t firstByte, Vec2 origin, const TextStyle& style);

    DrawList& list_;
    const TextMetrics& metrics_;
    Placement placement_;
};

}  // namespace Quorvath
