#pragma once

#include <string>

namespace Quorvath {

/// A named window of the day, in game hours. A window whose start is not before its end wraps past midnight.
struct TimeOfDayData {
    /// The window that covers the whole day ends here.
    static constexpr float AllDayEndTime = 23.99f;

    std::string timeOfDayName;
    float startTime = 0;
    float endTime = 0;

    /// True when the time, in hours with whole minutes, falls in the window, both ends included.
    bool Contains(float time) const;
    bool IsAllDay() const { return startTime == 0 && endTime == AllDayEndTime; }
    /// "start - end", both written as times of day.
    std::string GetRangeString() const;
};

/// Marks a field that holds the name of a time-of-day window, for the authoring tools.
struct TimeOfDayAttribute {};

}  // namespace Quorvath
