#include "platform/render/quality.h"

namespace Quorvath {
namespace {

constexpr std::array<QualityLevel, 6> AllLevels = {{
    // name, render scale, view distance, shadow size, point lights, anti-aliasing, shadow cascades
    {"Lowest", 0.75f, 140, 0, 4, 0, 0},
    {"Low", 1, 160, 1024, 4, 0, 0},
    {"Medium", 1, 200, 1024, 6, 0, 2},
    {"High", 1, 260, 2048, 8, 2, 2},
    {"Very High", 1, 320, 2048, 12, 4, 2},
    {"Highest", 1, 400, 4096, 16, 4, 2},
}};

constexpr int FirstLevel = 3;

}  // namespace

Quality::Quality()
{
    SetLevel(FirstLevel);
}

std::span<const QualityLevel> Quality::Levels()
{
    return AllLevels;
}

void Quality::SetLevel(int level)
{
    level_ = std::clamp(level, 0, static_cast<int>(AllLevels.size()) - 1);
    antiAliasing = Current().antiAliasing;
    shadowCascades = Current().shadowCascades;
}

}  // namespace Quorvath
