#pragma once

#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "spawner/weather/base_weather_system.h"

namespace Quorvath {

/// Writes the world spawner's total, the game's time, date and season, and the weather's readings into text elements
/// every frame.
class EldrithSpawnerDebug : public Component {
public:
    Ref<Text> _totalSpawnsText;
    Ref<Text> _currentTimeText;
    Ref<Text> _rainStrengthText;
    Ref<Text> _snowStrengthText;
    Ref<Text> _temperatureText;
    Ref<Text> _dateText;
    Ref<Text> _seasonText;
    /// The scene's weather; without one its lines are hidden.
    Ref<BaseWeatherSystem> _weather;

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowSpawnerLines();
    void ShowWeatherLines();
};

}  // namespace Quorvath
