/*
 * Builds random GUID text and gives it only to ids that are still empty, so an existing id is
 * kept.
 */
#include "spawner/data/i_eldrith_guid.h"

#include <fmt/format.h>

#include "platform/core/random.h"

namespace Quorvath {

std::string IEldrithGuid::NewGuid()
{
    // A version-4 GUID: random bits, with the version and variant marks in their places.
    constexpr std::uint32_t Version4 = 0x4000;
    constexpr std::uint32_t VariantMark = 0x8000;
    RandomStream& random = Random();
    const std::uint32_t first = random.Bits();
    const std::uint32_t second = random.Bits();
    const std::uint32_t third = random.Bits();
    const std::uint32_t fourth = random.Bits();
    // Masks clear the bits the marks need: low bits 0xabc of second become 4abc. The halves of
    // third fill the fourth group and the start of the last.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", first, second >> 16, (second & 0x0fff) | Version4,
                       (third >> 16 & 0x3fff) | VariantMark, third & 0xffff, fourth);
}

void IEldrithGuid::GenerateInto(std::string& guid)
{
    if (guid.empty())
        guid = NewGuid();
}

}  // namespace Quorvath
