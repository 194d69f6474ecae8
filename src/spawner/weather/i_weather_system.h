#pragma once

#include "spawner/data/spawner_types.h"

namespace Quorvath {

/// How wet, snowy and warm the world is, as the spawner's weather rules read it.
class IWeatherSystem {
public:
    using TemperatureScale = EldrithSpawnerTypes::TemperatureScale;

    virtual ~IWeatherSystem() = default;

    /// Finds the clock and the wind that the temperature follows.
    virtual void GetComponents() = 0;
    /// From 0, dry.
    virtual float GetWetness() = 0;
    /// From 0, no snow.
    virtual float GetSnowStrength() = 0;
    /// The temperature of the hour and season, after wind and weather.
    virtual float GetTemperature(bool useElevation) = 0;
    /// `baseTemp` scaled toward 0 by wind, rain and snow.
    virtual float GetModifiedTemperature(float baseTemp, bool useElevation) = 0;
    /// `currentTemp` lowered by the height `yPos` above the terrain's lowest point.
    virtual float GetElevationModifiedTemperature(float currentTemp, float yPos) = 0;
    /// The current temperature lowered by the height `yPos`.
    virtual float GetElevationModifiedTemperature(float yPos) = 0;
    virtual bool ElevationAffectsTemperature() = 0;
    virtual bool WeatherAffectsTemperature() = 0;
    virtual bool WindAffectsTemperature() = 0;
    virtual bool HasCustomTemperatureCurve() = 0;
    virtual bool UsesSeasonBasedTemperature() = 0;
    /// Only labels the numbers: nothing is converted.
    virtual TemperatureScale GetTemperatureScale() = 0;
    virtual bool HasTemperatureFeature() = 0;
};

}  // namespace Quorvath
