/*
 * Drives the weather as a loop over the indices of WeatherEvent. CycleWeather waits, advances the
 * index and calls ShowWeather, which switches the scene objects and sets the two strengths that
 * the base class reads through GetWetness and GetSnowStrength.
 */
#include "spawner/weather/eldrith_weather_system.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(EldrithWeatherSystem::WeatherEvent, Clear, Rain, Snow);
REFLECT(EldrithWeatherSystem, BASE(BaseWeatherSystem),
        FIELDS(_rainSystem, _snowSystem, _cycleWeather, _weatherEventDuration, _currentWeatherIndex, _rainStrength,
               _snowStrength),
        OPERATIONS(CurrentWeather));

namespace {

// Has to match the number of WeatherEvent values, which run from 0 without gaps.
constexpr int WeatherCount = 3;

}  // namespace

void EldrithWeatherSystem::OnCreate()
{
    BaseWeatherSystem::OnCreate();
    if (_rainSystem)
        _rainSystem->SetActive(false);
    if (_snowSystem)
        _snowSystem->SetActive(false);
}

void EldrithWeatherSystem::OnStart()
{
    if (_cycleWeather)
        Start("CycleWeather", CycleWeather());
}

float EldrithWeatherSystem::GetWetness()
{
    return _rainStrength;
}

float EldrithWeatherSystem::GetSnowStrength()
{
    return _snowStrength;
}

Routine EldrithWeatherSystem::CycleWeather()
{
    while (true) {
        co_await Seconds(_weatherEventDuration);
        // An index out of range also restarts at 0, so the cast in CurrentWeather gets a valid
        // value: 0, 1, 2, then 0 again.
        const bool isLast = _currentWeatherIndex < 0 || _currentWeatherIndex >= WeatherCount - 1;
        _currentWeatherIndex = isLast ? 0 : _currentWeatherIndex + 1;
        ShowWeather(CurrentWeather());
    }
}

void EldrithWeatherSystem::ShowWeather(WeatherEvent weather)
{
    if (_rainSystem)
        _rainSystem->SetActive(weather == WeatherEvent::Rain);
    if (_snowSystem)
        _snowSystem->SetActive(weather == WeatherEvent::Snow);
    // At most one strength is above zero, so rain and snow never cool the temperature together.
    _rainStrength = weather == WeatherEvent::Rain ? RainStrength : 0;
    _snowStrength = weather == WeatherEvent::Snow ? SnowStrength : 0;
}

}  // namespace Quorvath
