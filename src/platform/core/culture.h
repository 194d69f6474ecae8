#pragma once

#include <string>

namespace Quorvath {

/// A local calendar date and time of day.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The device's date and time. Unless a host hands it to the system, it starts at noon on 1 June 2024 and follows the
/// frames, so that a run can be repeated.
namespace WallClock {

DateTime Now();
DateTime UtcNow();
void FollowSystem();

}  // namespace WallClock

/// Dates and times as the player's culture writes them. Until one is chosen, that is the neutral "C" culture.
namespace Culture {

/// Chooses a locale by name, or the user's own with "". An unknown one counts as the neutral culture.
void Use(const std::string& locale);

std::string ShortDate(const DateTime& time);
std::string DateAndTime(const DateTime& time);
bool Uses24Hours();

}  // namespace Culture

}  // namespace Quorvath
