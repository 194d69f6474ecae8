/*
 * Gives each layer a number, a name for content and a single-bit mask, so that code can use
 * whichever form a call needs. Shared layers are taken over from the platform by using
 * declarations, while the game's own are numbered here. The masks are derived from the numbers, so
 * a renumbered layer carries its mask along.
 */
#pragma once

#include "platform/scene/layers.h"

/// The game's layers: those of the engine and the kits, and then its own.
namespace Quorvath::Layer {

using Layers::BodyPart;
using Layers::CompanionAI;
using Layers::Default;
using Layers::Enemy;
using Layers::HeadTrack;
using Layers::IgnoreRaycast;
using Layers::Player;
using Layers::StopMove;
using Layers::TransparentFX;
using Layers::Triggers;
using Layers::UI;
using Layers::Vehicle;
using Layers::Water;

// The game's own numbers run from 16 to 30 without a gap, and no two may be equal, or their masks
// would coincide. A new one also needs a row in Names and a constant in Mask.
inline constexpr int BlockAIRayCast = 16;
inline constexpr int Pushable = 17;
inline constexpr int CoverPoint = 18;
inline constexpr int Wheel = 19;
inline constexpr int DetachablePart = 20;
inline constexpr int TowedVehicle = 21;
inline constexpr int CrashBody = 22;
inline constexpr int Debris = 23;
inline constexpr int Culling = 24;
inline constexpr int Sky = 25;
inline constexpr int Traffic = 26;
inline constexpr int Buildings = 27;
inline constexpr int Obstacles = 28;
inline constexpr int Bus = 29;
// A layer number must stay below 32, since a shift by the full width of the mask type is
// undefined.
inline constexpr int Item = 30;

/// The names by which content knows the game's own layers.
inline constexpr NamedLayer Names[] = {
    {BlockAIRayCast, "BlockAIRayCast"},
    {Pushable, "Pushable"},
    {CoverPoint, "CoverPoint"},
    {Wheel, "Wheel"},
    {DetachablePart, "DetachablePart"},
    {TowedVehicle, "TowedVehicle"},
    {CrashBody, "CrashBody"},
    {Debris, "Debris"},
    {Culling, "Culling"},
    {Sky, "Sky"},
    {Traffic, "Traffic"},
    {Buildings, "Buildings"},
    {Obstacles, "Obstacles"},
    {Bus, "Bus"},
    {Item, "Item"},
};

/// Each layer's bit.
namespace Mask {

// The qualification is needed: inside its own initializer, a plain Default would name the mask
// being declared instead of the layer number.
inline constexpr std::uint32_t Default = 1U << Layer::Default;
inline constexpr std::uint32_t TransparentFX = 1U << Layer::TransparentFX;
inline constexpr std::uint32_t IgnoreRaycast = 1U << Layer::IgnoreRaycast;
inline constexpr std::uint32_t Water = 1U << Layer::Water;
inline constexpr std::uint32_t UI = 1U << Layer::UI;
inline constexpr std::uint32_t Player = 1U << Layer::Player;
inline constexpr std::uint32_t Enemy = 1U << Layer::Enemy;
inline constexpr std::uint32_t CompanionAI = 1U << Layer::CompanionAI;
inline constexpr std::uint32_t Triggers = 1U << Layer::Triggers;
inline constexpr std::uint32_t StopMove = 1U << Layer::StopMove;
inline constexpr std::uint32_t Vehicle = 1U << Layer::Vehicle;
inline constexpr std::uint32_t HeadTrack = 1U << Layer::HeadTrack;
inline constexpr std::uint32_t BodyPart = 1U << Layer::BodyPart;
// 1U << 16 is 0x00010000. Masks combine with a bitwise or: Traffic | Bus is 0x04000000 |
// 0x20000000, which makes 0x24000000.
inline constexpr std::uint32_t BlockAIRayCast = 1U << Layer::BlockAIRayCast;
inline constexpr std::uint32_t Pushable = 1U << Layer::Pushable;
inline constexpr std::uint32_t CoverPoint = 1U << Layer::CoverPoint;
inline constexpr std::uint32_t Wheel = 1U << Layer::Wheel;
inline constexpr std::uint32_t DetachablePart = 1U << Layer::DetachablePart;
inline constexpr std::uint32_t TowedVehicle = 1U << Layer::TowedVehicle;
inline constexpr std::uint32_t CrashBody = 1U << Layer::CrashBody;
inline constexpr std::uint32_t Debris = 1U << Layer::Debris;
inline constexpr std::uint32_t Culling = 1U << Layer::Culling;
inline constexpr std::uint32_t Sky = 1U << Layer::Sky;
inline constexpr std::uint32_t Traffic = 1U << Layer::Traffic;
inline constexpr std::uint32_t Buildings = 1U << Layer::Buildings;
inline constexpr std::uint32_t Obstacles = 1U << Layer::Obstacles;
inline constexpr std::uint32_t Bus = 1U << Layer::Bus;
inline constexpr std::uint32_t Item = 1U << Layer::Item;

}  // namespace Mask
}  // namespace Quorvath::Layer
