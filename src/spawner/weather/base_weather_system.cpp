/*
 * Computes the scene's temperature in stages. GetTemperature takes the peak for the season,
 * multiplies it by the daily curve and passes the result to GetModifiedTemperature, which scales
 * it by wind, wetness and snow. Height is a separate last stage in
 * GetElevationModifiedTemperature. Wetness and snow strength come from virtual getters that return
 * 0 here, so a derived system changes the temperature by overriding them. The clock, wind zone and
 * terrain range are looked up in OnCreate and reused from then on.
 */
#include "spawner/weather/base_weather_system.h"

#include <cmath>

#include "platform/reflect/reflect.h"
#include "spawner/utility/utility.h"

namespace Quorvath {

REFLECT(BaseWeatherSystem,
        FIELDS(_customTemperatureCurve, _peakTemperature, _seasonBasedTemperature, _fallPeakTemperature,
               _winterPeakTemperature, _springPeakTemperature, _summerPeakTemperature, _temperatureCurve,
               _elevationAffectsTemperature, _elevationCurve, _weatherAffectsTemperature, _rainFactor, _snowFactor,
               _windAffectsTemperature, _windFactor, _temperatureScale, _gameTime, _windZone, _terrainMinMax),
        PROPERTY(FallPeakTemperature, FallPeakTemperature, SetFallPeakTemperature),
        PROPERTY(WinterPeakTemperature, WinterPeakTemperature, SetWinterPeakTemperature),
        PROPERTY(SpringPeakTemperature, SpringPeakTemperature, SetSpringPeakTemperature),
        PROPERTY(SummerPeakTemperature, SummerPeakTemperature, SetSummerPeakTemperature),
        OPERATIONS(GetWetness, GetSnowStrength, GetTemperature, GetPeakTemperature, GetModifiedTemperature,
                   ElevationAffectsTemperature, WeatherAffectsTemperature, WindAffectsTemperature,
                   HasCustomTemperatureCurve, UsesSeasonBasedTemperature, GetTemperatureScale, HasTemperatureFeature),
        OVERLOAD(GetElevationModifiedTemperature, float, float), OVERLOAD(GetElevationModifiedTemperature, float));

namespace {

constexpr float HoursInDay = 24;

}  // namespace

void BaseWeatherSystem::OnCreate()
{
    _terrainMinMax = Utility::GetTerrainMinMax();
    GetComponents();
}

void BaseWeatherSystem::OnPhysicsStep()
{
    UpdateWeatherSystem();
}

void BaseWeatherSystem::GetComponents()
{
    // Either lookup may come back empty. The methods below test for that: without a clock the base
    // temperature is 0, and without a wind zone the wind step is skipped.
    _gameTime = BaseGameTime::SceneClock();
    _windZone = Find<WindZone>();
}

float BaseWeatherSystem::GetSnowStrength()
{
    return 0;
}

float BaseWeatherSystem::GetTemperature(bool useElevation)
{
    float base = 0;
    // The hour becomes a fraction of the day; the float divisor keeps the division from
    // truncating. With the default curve and a peak of 80, hour 12 gives 0.5 and the full 80,
    // while hour 0 gives half, 40.
    if (_customTemperatureCurve && _gameTime)
        base = GetPeakTemperature() * _temperatureCurve.Evaluate(_gameTime->GetHour() / HoursInDay);
    return GetModifiedTemperature(base, useElevation);
}

float BaseWeatherSystem::GetPeakTemperature()
{
    if (!_seasonBasedTemperature || !_gameTime)
        return _peakTemperature;
    switch (_gameTime->GetSeason()) {
    case Season::Spring: return _springPeakTemperature;
    case Season::Summer: return _summerPeakTemperature;
    case Season::Fall: return _fallPeakTemperature;
    case Season::Winter: return _winterPeakTemperature;
    }
    // Reached only when the clock reports a value outside the four named seasons.
    return _peakTemperature;
}

float BaseWeatherSystem::GetModifiedTemperature(float baseTemp, bool /*useElevation*/)
{
    // Each step takes its share of what the previous one left, so the reductions multiply rather
    // than add. With the default factors, a base of 80 and wind of 1 lose 80 * 1 / 5 = 16, leaving
    // 64; a wetness of 0.5 then takes 64 * 0.5 / 5 = 6.4, leaving 57.6.
    float temperature = baseTemp;
    if (_windAffectsTemperature && _windZone)
        temperature -= _windZone->windMain / _windFactor * temperature;
    if (_weatherAffectsTemperature) {
        if (const float wetness = GetWetness(); wetness > 0)
            temperature -= temperature * wetness / _rainFactor;
        if (const float snow = GetSnowStrength(); snow > 0)
            temperature -= temperature * snow / _snowFactor;
    }
    return temperature;
}

float BaseWeatherSystem::HeightFraction(float yPos) const
{
    const float span = _terrainMinMax.y - _terrainMinMax.x;
    // A flat terrain, or none, has no height to climb.
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    // The result is not clamped: a point below the lowest terrain gives a negative fraction, and
    // one above the highest gives more than 1.
    return (yPos - _terrainMinMax.x) / span;
}

float BaseWeatherSystem::GetElevationModifiedTemperature(float currentTemp, float yPos)
{
    const float factor = _elevationCurve.Evaluate(HeightFraction(yPos));
    // The absolute value makes height lower the temperature on both sides of zero. With a factor
    // of 0.5, 80 becomes 40 and -10 becomes -15; a plain product would warm -10 to -5.
    return currentTemp - std::abs(currentTemp) * (1 - factor);
}

float BaseWeatherSystem::GetElevationModifiedTemperature(float yPos)
{
    return GetElevationModifiedTemperature(GetTemperature(false), yPos);
}

bool BaseWeatherSystem::ElevationAffectsTemperature()
{
    return _elevationAffectsTemperature;
}

bool BaseWeatherSystem::WeatherAffectsTemperature()
{
    return _weatherAffectsTemperature;
}

bool BaseWeatherSystem::WindAffectsTemperature()
{
    return _windAffectsTemperature;
}

bool BaseWeatherSystem::HasCustomTemperatureCurve()
{
    return _customTemperatureCurve;
}

bool BaseWeatherSystem::UsesSeasonBasedTemperature()
{
    return _seasonBasedTemperature;
}

float BaseWeatherSystem::GetWetness()
{
    return 0;
}

BaseWeatherSystem::TemperatureScale BaseWeatherSystem::GetTemperatureScale()
{
    return _temperatureScale;
}

bool BaseWeatherSystem::HasTemperatureFeature()
{
    return false;
}

void BaseWeatherSystem::UpdateWeatherSystem() {}

}  // namespace Quorvath
