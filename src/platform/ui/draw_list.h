#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/rect.h"

namespace Quorvath {

/// The widths of a font's characters. These are estimates, which layout always uses so that it is the same with any
/// host; a host overrides them with its font's own, which only decide where lines break and stand inside their boxes.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    /// How far the pen moves for a character, at a font size (the em) in pixels.
    virtual float Advance(char32_t character, float size, bool isBold) const;
};

/// The whole interface, ready to be painted from first to last with ordinary alpha blending. Everything is in pixels
/// from the bottom left of the screen. Shapes come with soft edges, and their triangles wind either way.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Color color;
    };

    /// Part of one line of text.
    struct TextRun {
        /// Where the pen starts, on the baseline.
        Vec2 origin;
        float size = 0;
        bool isBold = false;
        Color color;
        std::size_t firstByte = 0;
        std::size_t byteCount = 0;
    };

    enum class Kind { Triangles, Text };

    /// A stretch of `vertices`, three to a triangle, or of `runs`. Nothing outside `clip` may be painted.
    struct Command {
        Kind kind = Kind::Triangles;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::vector<TextRun> runs;
    std::string characters;

    /// Valid UTF-8 without control characters.
    std::string_view TextOf(const TextRun& run) const
    {
        return std::string_view(characters).substr(run.firstByte, run.byteCount);
    }
};

/// Fills the list afresh with what the screen shows now, number pop-ups, screen transitions and advertisements
/// included. A list that is kept from frame to frame stops allocating.
void BuildDrawList(DrawList& list, const TextMetrics& metrics = {});

}  // namespace Quorvath
