#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvath {

/// The layers that the engine and the kits rely on. A game names further ones when it launches the engine.
namespace Layers {

inline constexpr int Count = 32;

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int CompanionAI = 10;
inline constexpr int Triggers = 11;
inline constexpr int StopMove = 12;
inline constexpr int Vehicle = 13;
inline constexpr int HeadTrack = 14;
inline constexpr int BodyPart = 15;

/// The index of the layer with that name, or -1.
int IndexOf(std::string_view name);

}  // namespace Layers

/// A set of layers. Content gives it as a name, a list of names, `Everything`, `Nothing` or the bits as a number.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }

    template <class... Indices>
    static constexpr LayerMask Of(Indices... layers)
    {
        return {((layers >= 0 && layers < Layers::Count ? 1U << layers : 0U) | ...)};
    }

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

struct NamedLayer {
    int index;
    std::string_view name;
};

}  // namespace Quorvath
