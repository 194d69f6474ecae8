/*
 * Tests whether an hour lies in a window and writes the window as text.
 */
#include "spawner/data/time_of_day_data.h"

#include <fmt/format.h>

#include "platform/reflect/reflect.h"
#include "spawner/utility/utility.h"

namespace Quorvath {

REFLECT(TimeOfDayData, FIELDS(timeOfDayName, startTime, endTime));

bool TimeOfDayData::Contains(float time) const
{
    // A window from 22 to 4 fails this test; 23 then passes the first half below, 3 the second.
    if (startTime < endTime)
        return startTime <= time && time <= endTime;
    return time >= startTime || time <= endTime;
}

std::string TimeOfDayData::GetRangeString() const
{
    return fmt::format("{} - {}", Utility::BuildTimeString(startTime), Utility::BuildTimeString(endTime));
}

}  // namespace Quorvath
