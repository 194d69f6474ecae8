/*
 * Keeps the quality level within what the device offers and sizes the 3D picture to match. Setting
 * a level or a limit overwrites the anti-aliasing and shadow cascades, so they are to be changed
 * afterwards.
 */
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

Quality::Quality() : highestLevel_(static_cast<int>(AllLevels.size()) - 1)
{
    SetLevel(FirstLevel);
}

std::span<const QualityLevel> Quality::Levels()
{
    return std::span(AllLevels).first(static_cast<std::size_t>(Get().highestLevel_) + 1);
}

const QualityLevel& Quality::Current() const
{
    return AllLevels[static_cast<std::size_t>(level_)];
}

void Quality::SetLevel(int level)
{
    level_ = std::clamp(level, 0, highestLevel_);
    antiAliasing = Current().antiAliasing;
    shadowCascades = Current().shadowCascades;
}

void Quality::LimitTo(int highestLevel, Vec2 largestPicture)
{
    // Clamped to the present limit, so repeated calls can only lower it.
    highestLevel_ = std::clamp(highestLevel, 0, highestLevel_);
    mostPixels_ = largestPicture.x * largestPicture.y;
    SetLevel(level_);
}

Vec2 Quality::PictureSize(Vec2 screen) const
{
    // A 2000 by 1000 screen with at most 500,000 pixels gives 0.5 along each side; without a limit
    // it is 1.
    const float fit = std::min(std::sqrt(mostPixels_ / (screen.x * screen.y)), 1.0f);
    return glm::max(screen * fit * Current().renderScale, 1.0f);
}

}  // namespace Quorvath
