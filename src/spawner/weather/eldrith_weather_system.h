#pragma once

#include "spawner/weather/base_weather_system.h"

namespace Quorvath {

/// The game scene's weather: clear, rain and snow in turn, each for a fixed time, with the scene objects that show
/// rain and snow.
class EldrithWeatherSystem : public BaseWeatherSystem {
public:
    enum class WeatherEvent { Clear = 0, Rain = 1, Snow = 2 };

    static constexpr float RainStrength = 0.5f;
    static constexpr float SnowStrength = 0.5f;

    /// Shown while it rains.
    Ref<Object> _rainSystem;
    /// Shown while it snows.
    Ref<Object> _snowSystem;
    bool _cycleWeather = true;
    /// Seconds of scaled time that each weather lasts.
    float _weatherEventDuration = 45;
    /// The current weather, by the values of `WeatherEvent`.
    int _currentWeatherIndex = 0;
    float _rainStrength = 0;
    float _snowStrength = 0;

    void OnCreate() override;
    void OnStart() override;

    float GetWetness() override;
    float GetSnowStrength() override;

    WeatherEvent CurrentWeather() const { return static_cast<WeatherEvent>(_currentWeatherIndex); }

private:
    Routine CycleWeather();
    void ShowWeather(WeatherEvent weather);
};

}  // namespace Quorvath
