#pragma once

#include <string>

#include "spawner/data/spawner_types.h"

namespace Quorvath {

/// What every reader of the world's hour, calendar and season relies on.
class IGameTime {
public:
    using Season = EldrithSpawnerTypes::Season;

    virtual ~IGameTime() = default;

    /// Whether this clock itself drives the hour and minute.
    virtual bool GetEldrithControlsTime() = 0;
    /// Finds what a derived clock reads its time from.
    virtual void GetComponents() = 0;
    /// Keeps the whole part of `hour`, unchecked.
    virtual void SetHour(float hour) = 0;
    virtual float GetHour() = 0;
    /// Keeps the whole part of `minute`, unchecked.
    virtual void SetMinute(float minute) = 0;
    virtual float GetMinute() = 0;
    /// The day of the month, from 1.
    virtual int GetDay() = 0;
    virtual void SetDay(int value) = 0;
    /// From 1 to 12.
    virtual int GetMonth() = 0;
    virtual void SetMonth(int value) = 0;
    virtual int GetYear() = 0;
    virtual void SetYear(int value) = 0;
    virtual Season GetSeason() = 0;
    virtual void SetSeason(Season value) = 0;
    /// The time of day in hours: the hour plus the minute over 60.
    virtual float GetTime() = 0;
    /// Game seconds that the last physics step added.
    virtual float GetGameDeltaTime() = 0;
    /// Real minutes that one game day lasts.
    virtual void SetDayLength(float value) = 0;
    virtual float GetDayLength() = 0;
    virtual void Refresh() = 0;
    /// Stops minutes and dates; game seconds still count.
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    /// Game seconds since the clock began.
    virtual float GetSecondsAdded() = 0;
    /// Counts one physics step's game seconds and raises the day change.
    virtual void UpdateSecondsAdded() = 0;
    virtual void OnSceneLoaded(const std::string& scene) = 0;
};

}  // namespace Quorvath
