/*
 * Derives every number from one 64-bit state, which Bits advances by a fixed step and then
 * scrambles. The same seed and the same order of calls repeat the same results, so an added or
 * dropped draw shifts all later ones.
 */
#include "platform/core/random.h"

namespace Quorvath {

std::uint32_t RandomStream::Bits()
{
    // SplitMix64.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the 32 random bits by the span and keeps the upper half: for a range of 0 to 6,
    // 0x80000000 gives 3. The span fits in 32 bits, so the product cannot overflow.
    return static_cast<int>(min + static_cast<std::int64_t>((Bits() * span) >> 32));
}

float RandomStream::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

float RandomStream::Value()
{
    constexpr float Largest24Bits = 0xffffff;
    // A float holds 24 bits exactly; dividing by the largest such number makes 1 reachable.
    return static_cast<float>(Bits() >> 8) / Largest24Bits;
}

Vec2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomStream::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return std::cbrt(Value()) * direction;
}

Vec3 RandomStream::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random()
{
    static RandomStream stream;
    return stream;
}

}  // namespace Quorvath
