#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvath {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

/// Whether every byte belongs to a character of UTF-8.
bool IsUtf8(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Quorvath
