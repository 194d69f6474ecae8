/*
 * Refreshes text elements every frame from the spawner and, when the scene has one, from the
 * weather system. The weather is looked up once, at creation; if none is found, the weather lines
 * are hidden there and skipped on each frame. A text element that is not set is passed over.
 */
#include "spawner/extras/eldrith_spawner_debug.h"

#include <fmt/format.h>

#include "platform/reflect/reflect.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(EldrithSpawnerDebug, FIELDS(_totalSpawnsText, _currentTimeText, _rainStrengthText, _snowStrengthText,
                                    _temperatureText, _dateText, _seasonText, _weather));

namespace {

void HideLine(const Ref<Text>& text)
{
    // Switches off the parent and not just the text, so whatever else sits under that parent
    // disappears with it. A text without a parent is left as it is.
    if (text && text->Owner().Parent())
        text->Owner().Parent()->SetActive(false);
}

/// The season as content names it.
std::string_view SeasonName(EldrithSpawnerTypes::Season season)
{
    // The word comes from the reflected enumerators, so a season needs no second table here; a
    // value outside them gives an empty string.
    for (const Reflect::Enumerator& enumerator : Reflect::TypeOf<EldrithSpawnerTypes::Season>().enumerators) {
        if (enumerator.value == static_cast<std::int64_t>(season))
            return enumerator.name;
    }
    return "";
}

}  // namespace

void EldrithSpawnerDebug::OnCreate()
{
    _weather = Find<BaseWeatherSystem>();
    if (_weather)
        return;
    HideLine(_rainStrengthText);
    HideLine(_snowStrengthText);
    HideLine(_temperatureText);
}

void EldrithSpawnerDebug::OnFrame()
{
    ShowSpawnerLines();
    if (_weather)
        ShowWeatherLines();
}

void EldrithSpawnerDebug::ShowSpawnerLines()
{
    // The spawner must exist by the first frame, since its total, time and date are read from it
    // directly.
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    if (_totalSpawnsText)
        _totalSpawnsText->SetText(std::to_string(spawner.GetTotalSpawns("")));
    if (_currentTimeText)
        _currentTimeText->SetText(spawner.CurrentTimeString());
    if (_dateText)
        _dateText->SetText(spawner.CurrentDateString());
    // Without a clock there is no season to show.
    if (_seasonText && spawner.GameTime)
        _seasonText->SetText(SeasonName(spawner.GameTime->GetSeason()));
}

void EldrithSpawnerDebug::ShowWeatherLines()
{
    if (_rainStrengthText)
        _rainStrengthText->SetText(fmt::format("{:.2f}", _weather->GetWetness()));
    if (_snowStrengthText)
        _snowStrengthText->SetText(fmt::format("{:.2f}", _weather->GetSnowStrength()));
    if (_temperatureText) {
        const bool isCelsius = _weather->GetTemperatureScale() == EldrithSpawnerTypes::TemperatureScale::Celsius;
        _temperatureText->SetText(fmt::format("{:.2f}{}", _weather->GetTemperature(true), isCelsius ? " C" : " F"));
    }
}

}  // namespace Quorvath
