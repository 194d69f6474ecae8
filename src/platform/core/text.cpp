/*
 * Decodes and encodes UTF-8 one character at a time, and splits text into views. Both directions
 * share the length table and IsCharacter, so surrogates and codes above 0x10ffff turn into the
 * replacement character either way. IsUtf8 simply runs the decoder to the end.
 */
#include "platform/core/text.h"

#include <array>
#include <bit>

namespace Quorvath {
namespace {

/// The smallest character that needs as many bytes as the index says.
constexpr std::array<char32_t, 5> SmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code)
{
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead byte goes until the whole sequence has proved valid, so decoding resumes right
    // after a bad byte: 0xe2 followed by "A" reads as a replacement, then "A".
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return ReplacementCharacter;

    char32_t code = lead & (0x7fU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return ReplacementCharacter;
        code = code << 6 | (byte & 0x3f);
    }
    // Refuses characters written with more bytes than they need: 0xc0 0x80 decodes to 0, below the
    // 0x80 that two bytes require.
    if (code < SmallestOfLength[length] || !IsCharacter(code))
        return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

void AppendCharacter(std::string& text, char32_t character)
{
    const char32_t code = IsCharacter(character) ? character : ReplacementCharacter;
    int length = 4;
    while (code < SmallestOfLength[length])
        --length;

    // The cast keeps the low byte of the shifted mask. For 0x20ac the length is 3, the mask gives
    // 0xe0 and the bytes are e2 82 ac.
    const unsigned lead = length == 1 ? 0 : 0xff00U >> length;
    text += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
        text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
}

bool IsUtf8(std::string_view text)
{
    constexpr std::string_view Replacement = "\xef\xbf\xbd";
    while (!text.empty()) {
        const std::string_view rest = text;
        // A replacement character that really stands in the text decodes like a fault; its own
        // three bytes tell them apart.
        if (TakeCharacter(text) == ReplacementCharacter && !rest.starts_with(Replacement))
            return false;
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // The pieces point into the caller's text, which must outlive them. An empty text gives one
    // empty piece.
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

}  // namespace Quorvath
