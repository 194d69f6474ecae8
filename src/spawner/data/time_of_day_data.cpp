#include "spawner/data/time_of_day_data.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(TimeOfDayData, FIELDS(timeOfDayName, startTime, endTime));

bool TimeOfDayData::Contains(float time) const
{
    if (startTime < endTime)
        return startTime <= time && time <= endTime;
    return time >= startTime || time <= endTime;
}

}  // namespace Quorvath
