#include "save/records/string_obfuscator.h"

#include "platform/core/random.h"

namespace Quorvath::StringObfuscator {
namespace {

constexpr int LowestKey = 127;
constexpr int HighestKey = 253;

std::string Shifted(std::string_view bytes, int offset)
{
    std::string shifted(bytes);
    for (char& byte : shifted)
        byte = static_cast<char>(byte + offset);
    return shifted;
}

}  // namespace

std::string Convert(std::string_view text)
{
    if (text.empty())
        return {};
    const int key = Random().Range(LowestKey, HighestKey + 1);
    return static_cast<char>(key) + Shifted(text, key);
}

std::string Parse(std::string_view bytes)
{
    return bytes.empty() ? std::string() : Shifted(bytes.substr(1), -bytes.front());
}

}  // namespace Quorvath::StringObfuscator
