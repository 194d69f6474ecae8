/*
 * Runs the inherited clock with its own step order and keeps an optional light in line with the
 * hour. Each step moves time and date, recounts _days from them, derives the season, reports a day
 * change and then places the light. Setting the hour places the light at once, without waiting for
 * a step.
 */
#include "spawner/clock/eldrith_game_time.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(EldrithGameTime, BASE(BaseGameTime),
        FIELDS(_light, _sunIntensity, _moonIntensity, _startingHour, _updateLighting, _degreesPerHour),
        OPERATIONS(IsDaytime));

namespace {

constexpr float HoursInDay = 24;
constexpr float MinutesInHour = 60;

}  // namespace

void EldrithGameTime::OnCreate()
{
    // The scene's clock keeps no day table, but reads the calendar all the same.
    CheckCalendar();
    _degreesPerHour = DegreesPerHour;
    _updateLighting = static_cast<bool>(_light);
    if (_updateLighting)
        _light->intensity = IsDaytime() ? _sunIntensity : _moonIntensity;
    // Comes last because it reads _updateLighting and _degreesPerHour to place the light.
    SetHour(_startingHour);
}

void EldrithGameTime::OnPhysicsStep()
{
    UpdateGameTime();
    UpdateDates();
    // Needs the date UpdateDates has just rolled, and must precede UpdateSeason, which reads
    // _days.
    CalculateDays();
    UpdateSeason();
    // After the date here, so OnDayChanged fires in the same step that rolls the day.
    UpdateSecondsAdded();
    if (_updateLighting)
        UpdateLighting();
}

bool EldrithGameTime::GetEldrithControlsTime()
{
    return true;
}

void EldrithGameTime::SetHour(float hour)
{
    _currentHour = static_cast<int>(hour);
    _currentMinute = 0;
    if (_updateLighting)
        UpdateLighting();
}

bool EldrithGameTime::IsDaytime() const
{
    return _currentHour >= FirstDaylightHour && _currentHour <= LastDaylightHour;
}

float EldrithGameTime::LightAngleAt(float timeOfDay) const
{
    // At 15 degrees an hour, 12:00 gives (12 - 6) * 15 = 90, while 21:00 and 03:00 both give 45.
    const auto dawn = static_cast<float>(FirstDaylightHour);
    const auto dusk = static_cast<float>(LastDaylightHour);
    // By day the sun climbs through a half turn; by night the light rises afresh from dusk and again from midnight.
    if (timeOfDay >= dawn && timeOfDay <= dusk)
        return (timeOfDay - dawn) * _degreesPerHour;
    if (timeOfDay > dusk && timeOfDay <= HoursInDay)
        return (timeOfDay - dusk) * _degreesPerHour;
    if (timeOfDay >= 0 && timeOfDay < dawn)
        return timeOfDay * _degreesPerHour;
    return 0;
}

void EldrithGameTime::UpdateLighting()
{
    const float timeOfDay = static_cast<float>(_currentHour) + static_cast<float>(_currentMinute) / MinutesInHour;
    _light->Owner().SetEulerAngles({LightAngleAt(timeOfDay), 0, 0});
    _light->intensity = IsDaytime() ? _sunIntensity : _moonIntensity;
}

}  // namespace Quorvath
