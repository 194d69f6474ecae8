/*
 * Tells the time and writes dates in the chosen locale. Two shared settings steer it, the source
 * of the clock and the locale; FollowSystem and Use change them, and the other functions consult
 * them on each call.
 */
#include "platform/core/culture.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace Quorvath {
namespace {

constexpr int FirstCalendarYear = 1900;

Static<bool> followsSystem;
Static<std::locale> culture(std::locale::classic());

std::string Format(const DateTime& time, const char* pattern)
{
    std::tm parts{};
    // The C structure counts years from 1900 and months from 0, so June 2024 is stored as 124 and
    // 5.
    parts.tm_year = time.year - FirstCalendarYear;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // So 32 January becomes 1 February. This also fills in the weekday, which some locales write.
    timegm(&parts);  // Carries whatever is out of range, which the formatter would not survive.

    std::ostringstream text;
    text.imbue(*culture);
    text << std::put_time(&parts, pattern);
    return text.str();
}

DateTime ReadClock(bool isLocal)
{
    constexpr std::time_t RepeatableStart = 1'717'243'200;

    const std::time_t now =
        *followsSystem ? std::time(nullptr) : RepeatableStart + static_cast<std::time_t>(Time::RealNow());
    std::tm parts{};
    // The repeatable clock gives UTC even for local time, so that the machine's time zone cannot
    // change a run.
    if (*followsSystem && isLocal)
        localtime_r(&now, &parts);
    else
        gmtime_r(&now, &parts);
    return {
        parts.tm_year + FirstCalendarYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace

DateTime WallClock::Now()
{
    return ReadClock(true);
}

DateTime WallClock::UtcNow()
{
    return ReadClock(false);
}

void WallClock::FollowSystem()
{
    *followsSystem = true;
}

void Culture::Use(const std::string& locale)
{
    try {
        *culture = std::locale(locale);
    } catch (const std::runtime_error&) {
        *culture = std::locale::classic();
    }
}

std::string Culture::ShortDate(const DateTime& time)
{
    return Format(time, "%x");
}

std::string Culture::DateAndTime(const DateTime& time)
{
    return Format(time, "%x %X");
}

bool Culture::Uses24Hours()
{
    // With the minutes and seconds at 0, "23" can only be the hour: a 12-hour culture writes 11
    // instead.
    return Format({.hour = 23}, "%X").find("23") != std::string::npos;
}

}  // namespace Quorvath
