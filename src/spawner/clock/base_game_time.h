#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "spawner/clock/i_game_time.h"

namespace Quorvath {

/// The world's hour, minute, 365-day calendar and season, moved on by each physics step at the pace of a game day's
/// length in real minutes.
class BaseGameTime : public Component, public IGameTime {
public:
    /// Game minutes in a day.
    static constexpr float oneDayInMinutes = 1440;
    static constexpr int MonthsInYear = 12;
    static constexpr int DaysInYear = 365;
    static constexpr std::array<std::uint32_t, MonthsInYear> UsualMonthLengths{31, 28, 31, 30, 31, 30,
                                                                               31, 31, 30, 31, 30, 31};

    /// The months' lengths, February always 28. A calendar of another number of months is refused when created.
    std::vector<std::uint32_t> daysInMonth{UsualMonthLengths.begin(), UsualMonthLengths.end()};
    /// Real minutes that one game day lasts; 0 or less stops the clock.
    float _dayLengthInMinutes = 24;
    /// Game seconds since the clock began.
    float _secondsAdded = 0;
    /// Game seconds gathered toward the next minute.
    float _seconds = 0;
    Season _season = Season::Winter;
    /// The day of the year, from 1 to 365.
    std::uint32_t _days = 1;
    /// Game seconds that the last physics step added.
    float _gameDeltaTime = 0;
    /// Raised when the day of the month changes, but not at the first look at it.
    Callbacks<> OnDayChanged;
    /// The day of the month at the last look; 0 before the first.
    int _lastDay = 0;
    /// Day of the year to day of the month.
    std::map<int, int> dayInMonth;
    int _currentHour = 12;
    int _currentMinute = 0;
    /// The day of the month, from 1.
    int _currentDay = 1;
    int _currentMonth = 1;
    int _currentYear = 2022;
    /// Stops minutes and dates.
    bool _paused = false;
    /// The hour at the last date check.
    int _lastHourCheck = 0;
    /// Armed once the hour has been 1 or more since the last new day.
    bool _rollDay = true;

    float DayLengthInMinutes() const { return _dayLengthInMinutes; }
    void SetDayLengthInMinutes(float minutes) { _dayLengthInMinutes = minutes; }

    /// The scene's clock; empty when it has none, and then there is no hour, date or season to read.
    static Ref<BaseGameTime> SceneClock();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Whether this clock itself drives the date.
    virtual bool GetEldrithControlsDate();

    bool GetEldrithControlsTime() override;
    void GetComponents() override;
    float GetHour() override;
    float GetMinute() override;
    int GetDay() override;
    void SetDay(int value) override;
    int GetMonth() override;
    void SetMonth(int value) override;
    int GetYear() override;
    void SetYear(int value) override;
    void SetDayLength(float value) override;
    float GetDayLength() override;
    void OnSceneLoaded(const std::string& scene) override;
    void Refresh() override;
    void SetHour(float hour) override;
    void SetMinute(float minute) override;
    /// Adds at most one game minute a step, rolling the hour from 23 to 0.
    virtual void UpdateGameTime();
    /// Starts a new day whenever the hour went down since the last step.
    virtual void UpdateDates();
    float GetTime() override;
    void Pause() override;
    void UnPause() override;
    Season GetSeason() override;
    void SetSeason(Season value) override;
    float GetGameDeltaTime() override;
    void UpdateSecondsAdded() override;

    float GetSecondsAdded() final;

    /// Sets the day of the year from the month and the day of the month.
    void CalculateDays();
    /// Sets the season from the day of the year.
    void UpdateSeason();
    /// Sets the day of the month from the day of the year, where the day table knows it.
    void ConvertDaysToDay();
    /// 1 where the day table does not know the day of the year.
    int GetDayInMonth(int daysOfYear) const;
    /// The month in which the day of the year falls; 1 when the year never reaches it.
    int GetMonthFromDays(int daysOfYear) const;
    /// The days of the months before `month`; months outside 1 to 12 count as the nearest.
    int GetDaysUpToMonth(int month) const;
    /// Sets the day of the year from the current month and `value` as its day.
    void ConvertDayToDays(int value);

    /// The season in which a day of the year falls.
    static Season SeasonOfDay(int daysOfYear);

protected:
    /// The length of the current month; a month outside 1 to 12 counts as the nearest.
    int DaysInCurrentMonth() const;
    /// Game seconds that one physics step adds; 0 when the day has no length.
    float GameSecondsPerStep() const;
    void BuildDayTable();
    /// Keeps the usual months when the designer's calendar does not have twelve.
    void CheckCalendar();
};

}  // namespace Quorvath
