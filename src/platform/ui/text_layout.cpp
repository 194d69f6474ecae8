/*
 * Measures text and breaks it into lines by taking pieces off the front of a view. Measure calls
 * TakeLine until the text is used up, TakeLine calls TakeGlyph, and that tries TakeIcon before it
 * reads a character. Each moves the caller's view past what it took. Lines are views into the same
 * characters, so those must outlive them.
 */
#include "platform/ui/text_layout.h"

#include "platform/core/text.h"

namespace Quorvath {
namespace {

constexpr char32_t Delete = 0x7f;

bool IsAmong(char32_t character, std::u32string_view set)
{
    return set.find(character) != std::u32string_view::npos;
}

/// In ems, and a little generous, so that real text fits a box that was measured with it.
float EstimatedWidth(char32_t character)
{
    if (IsAmong(character, U" iljIJ.,:;'|/\\"))
        return 0.34f;
    if (IsAmong(character, U"ftr!()[]-"))
        return 0.42f;
    if (IsAmong(character, U"mwMW@%") || character > Delete)
        return 1;
    return (character >= 'A' && character <= 'Z') || IsAmong(character, U"#&+<=>^~") ? 0.8f : 0.64f;
}

}  // namespace

float TextMetrics::Advance(char32_t character, float size, bool isBold) const
{
    constexpr float BoldWidening = 1.14f;
    return EstimatedWidth(character) * size * (isBold ? BoldWidening : 1);
}

const Sprite* TextLayout::TakeIcon(std::string_view& text) const
{
    constexpr std::string_view Opening = "<q=";
    if (!text.starts_with(Opening))
        return nullptr;
    const std::string_view rest = text.substr(Opening.size());
    for (const Ref<Sprite>& icon : style_.icons) {
        // The closing bracket must follow at once, or an icon named "A" would also match "<q=AB>".
        // Without a match the text stays as it was and is read as plain characters.
        if (icon && rest.starts_with(icon->name) && rest.substr(icon->name.size()).starts_with('>')) {
            text = rest.substr(icon->name.size() + 1);
            return icon.Get();
        }
    }
    return nullptr;
}

TextLayout::Glyph TextLayout::TakeGlyph(std::string_view& text) const
{
    // Split between the two sides, and wide enough to keep an outlined letter off the icon.
    constexpr float IconGap = 0.3f;
    if (const Sprite* icon = TakeIcon(text))
        return {0, icon, style_.size * (icon->aspect + IconGap)};
    char32_t character = TakeCharacter(text);
    // TakeLine looks for ' ' in the glyph, so a tab is also a place to break.
    if (character < ' ' || character == Delete)
        character = ' ';
    return {character, nullptr, metrics_.Advance(character, style_.size, style_.isBold)};
}

TextLayout::Line TextLayout::TakeLine(std::string_view& text, float width, Break rule) const
{
    // A box that was made to measure must not lose its last glyph to rounding.
    constexpr float Slack = 0.01f;
    const std::string_view whole = text;
    Line line;
    Line upToSpace;
    std::string_view afterSpace;

    while (!text.empty()) {
        if (text.front() == '\n') {
            text.remove_prefix(1);
            break;
        }
        // The glyph is taken from a copy, so that one that does not fit is still there to begin
        // the next line.
        std::string_view rest = text;
        const Glyph glyph = TakeGlyph(rest);
        if (glyph.character == ' ' && rule == Break::BetweenWords) {
            // The line is noted without the space and the rest begins after it, so a break drops
            // that space. At size 10 and width 20, "aa aa" reaches 16.2 with the space; the next
            // letter would make 22.6, so the line is "aa", 12.8 wide.
            upToSpace = line;
            afterSpace = rest;
        }
        // The first glyph is taken even when it is too wide, or a caller's loop would make no
        // progress.
        if (style_.wraps && line.width + glyph.advance > width + Slack && !line.text.empty()) {
            if (upToSpace.text.empty())
                break;
            text = afterSpace;
            return upToSpace;
        }
        text = rest;
        line = {whole.substr(0, whole.size() - text.size()), line.width + glyph.advance};
    }
    return line;
}

Vec2 TextLayout::Measure(std::string_view text, float width) const
{
    constexpr int MostLines = 200;
    Vec2 size;
    // An empty text still counts as one line, while a newline at the very end adds none.
    for (int line = 0; line < MostLines && (line == 0 || !text.empty()); ++line)
        size = {std::max(size.x, TakeLine(text, width).width), size.y + LineHeight()};
    return size;
}

}  // namespace Quorvath
