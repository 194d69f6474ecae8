/*
 * Turns physics steps into game seconds, then minutes, hours, dates and a season. The stages share
 * plain fields: UpdateGameTime moves the hour, UpdateDates infers midnight from an hour lower than
 * at its last check, and UpdateSeason reads the day of the year in _days. That day is stored
 * beside the month and day of the month, and the setters change only their own field, so after
 * setting a date call CalculateDays to bring _days into line. OnCreate must run first, since the
 * month arithmetic indexes a calendar of twelve entries.
 */
#include "spawner/clock/base_game_time.h"

#include <algorithm>

#include "platform/content/scenes.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BaseGameTime,
        FIELDS(daysInMonth, _dayLengthInMinutes, _secondsAdded, _seconds, _season, _days, _gameDeltaTime, OnDayChanged,
               _lastDay, _currentHour, _currentMinute, _currentDay, _currentMonth, _currentYear, _paused,
               _lastHourCheck, _rollDay),
        PROPERTY(DayLengthInMinutes, DayLengthInMinutes, SetDayLengthInMinutes),
        OPERATIONS(GetEldrithControlsTime, GetEldrithControlsDate, GetHour, GetMinute, GetDay, SetDay, GetMonth,
                   SetMonth, GetYear, SetYear, SetDayLength, GetDayLength, Refresh, SetHour, SetMinute, GetTime, Pause,
                   UnPause, GetSeason, SetSeason, GetGameDeltaTime, GetSecondsAdded, CalculateDays, UpdateSeason,
                   GetDayInMonth, GetMonthFromDays, GetDaysUpToMonth, ConvertDaysToDay, ConvertDayToDays));

namespace {

// Days of the year, each the first of its season. With the usual months they are 20 March, 21
// June, 21 September and 19 December.
constexpr int FirstSpringDay = 79;
constexpr int FirstSummerDay = 172;
constexpr int FirstFallDay = 264;
constexpr int FirstWinterDay = 353;
constexpr int MinutesInHour = 60;
constexpr int HoursInDay = 24;
constexpr float SecondsInMinute = 60;

}  // namespace

Ref<BaseGameTime> BaseGameTime::SceneClock()
{
    return Find<BaseGameTime>();
}

void BaseGameTime::OnCreate()
{
    // Must come before BuildDayTable, which indexes the calendar and subtracts one from its size,
    // so an empty calendar would break it.
    CheckCalendar();
    GetComponents();
    BuildDayTable();
}

void BaseGameTime::OnStart()
{
    Scenes::Get().loaded.Add(this, &BaseGameTime::OnSceneLoaded);
}

void BaseGameTime::OnPhysicsStep()
{
    UpdateGameTime();
    // Looks at the day before UpdateDates rolls it, so OnDayChanged fires one physics step after
    // the date changes, when the season already fits the new day.
    UpdateSecondsAdded();
    UpdateDates();
    UpdateSeason();
}

void BaseGameTime::CheckCalendar()
{
    if (daysInMonth.size() == MonthsInYear)
        return;
    Log::Error("Eldrith Spawner Error: the game clock's calendar has {} months in place of {}; it keeps the usual "
               "months.",
               daysInMonth.size(), MonthsInYear);
    daysInMonth.assign(UsualMonthLengths.begin(), UsualMonthLengths.end());
}

void BaseGameTime::BuildDayTable()
{
    std::size_t month = 0;
    int dayOfMonth = 0;
    for (int dayOfYear = 1; dayOfYear <= DaysInYear; ++dayOfYear) {
        // With the usual months, day 32 overflows January's 31 and becomes 1 February, and day 60
        // becomes 1 March.
        if (++dayOfMonth > static_cast<int>(daysInMonth[month])) {
            dayOfMonth = 1;
            // Stays on the last month when the lengths add up to less than 365, so the index
            // cannot leave the calendar.
            month = std::min(month + 1, daysInMonth.size() - 1);
        }
        dayInMonth[dayOfYear] = dayOfMonth;
    }
}

bool BaseGameTime::GetEldrithControlsTime()
{
    return false;
}

bool BaseGameTime::GetEldrithControlsDate()
{
    return false;
}

void BaseGameTime::GetComponents() {}

float BaseGameTime::GetHour()
{
    return static_cast<float>(_currentHour);
}

float BaseGameTime::GetMinute()
{
    return static_cast<float>(_currentMinute);
}

int BaseGameTime::GetDay()
{
    return _currentDay;
}

void BaseGameTime::SetDay(int value)
{
    _currentDay = value;
}

int BaseGameTime::GetMonth()
{
    return _currentMonth;
}

void BaseGameTime::SetMonth(int value)
{
    _currentMonth = value;
}

int BaseGameTime::GetYear()
{
    return _currentYear;
}

void BaseGameTime::SetYear(int value)
{
    _currentYear = value;
}

void BaseGameTime::SetDayLength(float value)
{
    _dayLengthInMinutes = value;
}

float BaseGameTime::GetDayLength()
{
    return _dayLengthInMinutes;
}

void BaseGameTime::OnSceneLoaded(const std::string& /*scene*/) {}

void BaseGameTime::Refresh() {}

void BaseGameTime::SetHour(float hour)
{
    _currentHour = static_cast<int>(hour);
}

void BaseGameTime::SetMinute(float minute)
{
    _currentMinute = static_cast<int>(minute);
}

float BaseGameTime::GameSecondsPerStep() const
{
    if (_dayLengthInMinutes <= 0)
        return 0;
    // The ratio of game minutes to real minutes is also the ratio of seconds: a 24-minute day
    // gives 1440 / 24 = 60 game seconds for each real second, scaled to one step.
    return oneDayInMinutes / _dayLengthInMinutes * Time::PhysicsDelta;
}

void BaseGameTime::UpdateGameTime()
{
    if (_paused || _dayLengthInMinutes <= 0)
        return;
    _seconds += GameSecondsPerStep();
    // One minute a step at most: a day so short that seconds pile up makes the clock lag rather than jump.
    if (_seconds < SecondsInMinute)
        return;
    if (++_currentMinute == MinutesInHour) {
        _currentMinute = 0;
        if (++_currentHour == HoursInDay)
            _currentHour = 0;
    }
    // Subtracting keeps the surplus for the next minute: 60.4 gathered seconds leave 0.4.
    // Resetting to zero would make the clock run slow.
    _seconds -= SecondsInMinute;
}

void BaseGameTime::UpdateDates()
{
    if (_paused)
        return;
    // Going from 23 to 0 starts a day, and so does setting the clock back from 15 to 8. _rollDay
    // then stays off until a later check sees hour 1 or more without a drop, so one midnight
    // counts once.
    if (_currentHour < _lastHourCheck && _rollDay) {
        _rollDay = false;
        ++_currentDay;
        ++_days;
        // The month has not moved yet, so the day is measured against the month just lived: 31
        // January becomes 32, which exceeds 31 and turns into 1 February.
        if (_currentDay > DaysInCurrentMonth()) {
            _currentDay = 1;
            if (++_currentMonth > MonthsInYear) {
                _currentMonth = 1;
                _days = 1;
                ++_currentYear;
            }
        }
    } else if (_currentHour >= 1) {
        _rollDay = true;
    }
    // Not reached while paused, so an hour set back during a pause still starts a new day at the
    // first check after UnPause, if _rollDay is armed.
    _lastHourCheck = _currentHour;
}

float BaseGameTime::GetTime()
{
    // The minute is a float, so the division keeps its fraction: 18:30 gives 18.5.
    return GetHour() + GetMinute() / MinutesInHour;
}

void BaseGameTime::Pause()
{
    _paused = true;
}

void BaseGameTime::UnPause()
{
    _paused = false;
}

BaseGameTime::Season BaseGameTime::GetSeason()
{
    return _season;
}

void BaseGameTime::SetSeason(Season value)
{
    // Lasts until the next UpdateSeason, which works the season out afresh from _days.
    _season = value;
}

float BaseGameTime::GetGameDeltaTime()
{
    return _gameDeltaTime;
}

void BaseGameTime::UpdateSecondsAdded()
{
    if (_dayLengthInMinutes > 0) {
        _gameDeltaTime = GameSecondsPerStep();
        _secondsAdded += _gameDeltaTime;
    }
    const int day = GetDay();
    // A day set through SetDay counts as well, and a jump over several days raises the event once.
    if (_lastDay == day)
        return;
    if (_lastDay != 0)
        OnDayChanged.Fire();
    _lastDay = day;
}

float BaseGameTime::GetSecondsAdded()
{
    return _secondsAdded;
}

void BaseGameTime::CalculateDays()
{
    // For 1 March with the usual months: 31 + 28 days before it, plus 1, gives 60.
    _days = static_cast<std::uint32_t>(GetDaysUpToMonth(_currentMonth) + _currentDay);
}

BaseGameTime::Season BaseGameTime::SeasonOfDay(int daysOfYear)
{
    if (daysOfYear >= FirstSpringDay && daysOfYear < FirstSummerDay)
        return Season::Spring;
    if (daysOfYear >= FirstSummerDay && daysOfYear < FirstFallDay)
        return Season::Summer;
    if (daysOfYear >= FirstFallDay && daysOfYear < FirstWinterDay)
        return Season::Fall;
    // Winter spans the turn of the year, days 353 to 365 and 1 to 78, and also takes any number
    // outside the year.
    return Season::Winter;
}

void BaseGameTime::UpdateSeason()
{
    _season = SeasonOfDay(static_cast<int>(_days));
}

void BaseGameTime::ConvertDaysToDay()
{
    // Moves only the day of the month; _currentMonth stays, and GetMonthFromDays gives the month
    // that belongs to _days.
    if (const auto found = dayInMonth.find(static_cast<int>(_days)); found != dayInMonth.end())
        _currentDay = found->second;
}

int BaseGameTime::GetDayInMonth(int daysOfYear) const
{
    const auto found = dayInMonth.find(daysOfYear);
    return found == dayInMonth.end() ? 1 : found->second;
}

int BaseGameTime::GetMonthFromDays(int daysOfYear) const
{
    int total = 0;
    for (int month = 1; month <= MonthsInYear; ++month) {
        total += static_cast<int>(daysInMonth[month - 1]);
        // Day 60 passes the running totals 31 and 59 and stops at 90, so it falls in month 3. Zero
        // and negative days stop at month 1.
        if (total >= daysOfYear)
            return month;
    }
    return 1;
}

int BaseGameTime::GetDaysUpToMonth(int month) const
{
    int total = 0;
    // The bound is exclusive, so month 12 or above adds eleven months and leaves December out,
    // while month 1 or below adds nothing.
    for (int before = 1; before < std::min(month, MonthsInYear); ++before)
        total += static_cast<int>(daysInMonth[before - 1]);
    return total;
}

void BaseGameTime::ConvertDayToDays(int value)
{
    _days = static_cast<std::uint32_t>(GetDaysUpToMonth(_currentMonth) + value);
}

int BaseGameTime::DaysInCurrentMonth() const
{
    // SetMonth takes any number, so the clamp keeps the index within the twelve entries.
    return static_cast<int>(daysInMonth[std::clamp(_currentMonth, 1, MonthsInYear) - 1]);
}

}  // namespace Quorvath
