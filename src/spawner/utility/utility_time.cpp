/*
 * Turns game time into display text and scales real time by the length of a game day. Time and
 * date text both follow the user's Culture settings, and none of the functions keeps state between
 * calls.
 */
#include <fmt/format.h>

#include "platform/core/culture.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

constexpr float MinutesInHour = 60;
constexpr float SecondsInMinute = 60;
/// Absorbs the rounding of a time such as 6.1, which would otherwise show minute 5.
constexpr float MinuteRounding = 0.01f;
constexpr int Noon = 12;

}  // namespace

std::string Utility::BuildTimeString(float timeValue)
{
    int hour = static_cast<int>(timeValue);
    const int minute = static_cast<int>((timeValue - static_cast<float>(hour)) * MinutesInHour + MinuteRounding);
    if (Culture::Uses24Hours())
        return fmt::format("{0}:{1:02}", hour, minute);
    // Decided from the untouched time, because the hour is folded to 12-hour form below: 13.5
    // gives 1:30 PM, 12.25 stays 12:15 PM and 0.5 becomes 12:30 AM.
    const bool afternoon = timeValue >= Noon;
    if (hour > Noon)
        hour -= Noon;
    if (hour == 0)
        hour = Noon;
    return fmt::format("{0}:{1:02}{2}", hour, minute, afternoon ? " PM" : " AM");
}

std::string Utility::BuildDateString(IGameTime& gameTime)
{
    DateTime date;
    date.year = gameTime.GetYear();
    date.month = gameTime.GetMonth();
    date.day = gameTime.GetDay();
    return Culture::ShortDate(date);
}

float Utility::GameTimeElapsed(float realtimeSeconds)
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    // A day length of 0 would mean dividing by zero, so without a positive one, or before the
    // spawner and its clock exist, the result is 0.
    if (!spawner || !spawner->GameTime || spawner->GameTime->GetDayLength() <= 0)
        return 0;
    return realtimeSeconds / (spawner->GameTime->GetDayLength() * SecondsInMinute) / SecondsInMinute;
}

}  // namespace Quorvath
