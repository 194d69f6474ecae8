#pragma once

#include "platform/animation/curve.h"
#include "platform/core/math.h"
#include "platform/render/wind_zone.h"
#include "platform/scene/component.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/weather/i_weather_system.h"

namespace Quorvath {

/// The temperature model: a daily curve times a peak that follows the clock's season, scaled toward 0 by wind, rain
/// and snow, and lowered with height above the terrain's lowest point.
class BaseWeatherSystem : public Component, public IWeatherSystem {
public:
    using Season = EldrithSpawnerTypes::Season;

    /// Use the daily curve; without it the base temperature is 0.
    bool _customTemperatureCurve = false;
    /// The peak when it does not follow the season.
    float _peakTemperature = 80;
    bool _seasonBasedTemperature = true;
    float _fallPeakTemperature = 60;
    float _winterPeakTemperature = 40;
    float _springPeakTemperature = 80;
    float _summerPeakTemperature = 100;
    /// The fraction of the peak by time of day: 0 and 1 are midnight, 0.5 noon.
    Curve _temperatureCurve{{{0, 0.5f}, {0.5f, 1}, {0.65f, 1}, {1, 0.5f}}};
    bool _elevationAffectsTemperature = false;
    /// The factor by height: 0 at the terrain's lowest point, 1 at its highest.
    Curve _elevationCurve{{{0, 1}, {1, 0.5f}}};
    bool _weatherAffectsTemperature = false;
    /// Divides the wetness.
    float _rainFactor = 5;
    /// Divides the snow strength.
    float _snowFactor = 2;
    bool _windAffectsTemperature = false;
    /// Divides the wind's main strength.
    float _windFactor = 5;
    TemperatureScale _temperatureScale = TemperatureScale::Fahrenheit;
    Ref<BaseGameTime> _gameTime;
    Ref<WindZone> _windZone;
    /// The lowest and highest world height of the scene's terrains.
    Vec2 _terrainMinMax{0, 0};

    float FallPeakTemperature() const { return _fallPeakTemperature; }
    void SetFallPeakTemperature(float value) { _fallPeakTemperature = value; }
    float WinterPeakTemperature() const { return _winterPeakTemperature; }
    void SetWinterPeakTemperature(float value) { _winterPeakTemperature = value; }
    float SpringPeakTemperature() const { return _springPeakTemperature; }
    void SetSpringPeakTemperature(float value) { _springPeakTemperature = value; }
    float SummerPeakTemperature() const { return _summerPeakTemperature; }
    void SetSummerPeakTemperature(float value) { _summerPeakTemperature = value; }

    void OnCreate() override;
    void OnPhysicsStep() override;

    void GetComponents() override;
    float GetSnowStrength() override;
    float GetTemperature(bool useElevation) override;
    /// The season's peak from the clock, or the fixed peak.
    virtual float GetPeakTemperature();
    float GetModifiedTemperature(float baseTemp, bool useElevation) override;
    float GetElevationModifiedTemperature(float currentTemp, float yPos) override;
    float GetElevationModifiedTemperature(float yPos) override;
    bool ElevationAffectsTemperature() override;
    bool WeatherAffectsTemperature() override;
    bool WindAffectsTemperature() override;
    bool HasCustomTemperatureCurve() override;
    bool UsesSeasonBasedTemperature() override;
    float GetWetness() override;
    TemperatureScale GetTemperatureScale() override;
    bool HasTemperatureFeature() override;
    /// Runs on each physics step, for derived weather systems.
    virtual void UpdateWeatherSystem();

protected:
    /// How far `yPos` lies between the terrain's lowest and highest points; 0 where they are the same.
    float HeightFraction(float yPos) const;
};

}  // namespace Quorvath
