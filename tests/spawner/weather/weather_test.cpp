/*
 * Checks the temperature that EldrithWeatherSystem works out from date, hour, wind, rain, snow and
 * height, and then its cycle of clear, rain and snow. LoadWeather builds a clock and a weather
 * system with the cycle off, and SetClock moves the date and runs a frame before values are read.
 * Most temperature cases use noon on 1 July, where the curve gives 100, so the expected numbers
 * read as percentages. The tests without a clock or with the cycle on load their own scenes.
 */
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/weather/eldrith_weather_system.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

using Season = EldrithSpawnerTypes::Season;
using WeatherEvent = EldrithWeatherSystem::WeatherEvent;

/// A clock "/Clock", a weather system "/Weather" with those fields and no cycle of its own, and, if given, a terrain.
Ref<EldrithWeatherSystem> LoadWeather(TestScene& scene, std::string_view fields, std::string_view terrain = "")
{
    // The cycle is off so that it cannot replace the rain and snow strengths a test sets. The
    // terrain text is a whole top-level entry, so other objects can be passed there too.
    scene.Load(fmt::format(R"(
- name: Clock
  components: {{EldrithGameTime: {{}}}}
- name: Weather
  components: {{EldrithWeatherSystem: {{_cycleWeather: false, {}}}}}
{}
)",
                           fields, terrain));
    return scene.At<EldrithWeatherSystem>("/Weather");
}

void SetClock(TestScene& scene, int month, int day, int hour)
{
    auto clock = scene.At<EldrithGameTime>("/Clock");
    clock->SetMonth(month);
    clock->SetDay(day);
    clock->SetHour(static_cast<float>(hour));
    // A frame has to pass before the temperature is read at the new time.
    scene.RunFrames(1);
}

TEST(SpawnerWeather, TheDailyCurveFollowsTheSeasonsPeak)
{
    // Midnight gives half of the noon value, 50 of 100. Noon itself ranges from 40 in January to
    // 100 in July, and the peak is still held at 15 o'clock.
    const struct {
        int month, day, hour;
        float temperature;
    } cases[] = {
        {7, 1, 12, 100}, {7, 1, 0, 50}, {1, 10, 12, 40}, {4, 1, 12, 80}, {10, 1, 12, 60}, {7, 1, 15, 100},
    };
    TestScene scene;
    auto weather = LoadWeather(scene, "_customTemperatureCurve: true");
    for (const auto& [month, day, hour, temperature] : cases) {
        SetClock(scene, month, day, hour);
        EXPECT_NEAR(weather->GetTemperature(false), temperature, 0.001f) << month << ' ' << hour;
    }

    // The clock still stands at 1 July, 15 o'clock, where the season gave 100. Without the season
    // the fixed peak of 80 applies.
    weather->_seasonBasedTemperature = false;
    EXPECT_NEAR(weather->GetTemperature(true), 80, 0.001f);
    weather->_customTemperatureCurve = false;
    EXPECT_EQ(weather->GetTemperature(true), 0);
}

TEST(SpawnerWeather, WindRainAndSnowScaleTheTemperatureTowardZero)
{
    // Strength 0.5 of rain takes off 10 %, 0.5 of snow 25 % and wind 1 takes off 20 %. Effects
    // multiply: 100 * 0.8 * 0.9 = 72. Below zero the same factors apply, so -10 rises to -7.2. The
    // last row sets all three strengths but switches both effects off.
    const struct {
        float wind, rain, snow;
        bool windOn, weatherOn;
        float noon, belowZero;
    } cases[] = {
        {0, 0.5f, 0, false, true, 90, -9},   {0, 0, 0.5f, false, true, 75, -7.5f},    {1, 0, 0, true, false, 80, -8},
        {1, 0.5f, 0, true, true, 72, -7.2f}, {1, 0.5f, 0.5f, false, false, 100, -10},
    };
    for (const auto& [wind, rain, snow, windOn, weatherOn, noon, belowZero] : cases) {
        TestScene scene;
        // fmt writes the flags as true and false, which YAML reads as booleans. The wind zone goes
        // in through the terrain argument.
        auto weather = LoadWeather(scene,
                                   fmt::format("_customTemperatureCurve: true, _windAffectsTemperature: {}, "
                                               "_weatherAffectsTemperature: {}, _rainStrength: {}, _snowStrength: {}",
                                               windOn, weatherOn, rain, snow),
                                   fmt::format("- {{name: Wind, components: {{WindZone: {{windMain: {}}}}}}}", wind));
        SetClock(scene, 7, 1, 12);
        EXPECT_NEAR(weather->GetTemperature(false), noon, 0.001f) << wind << ' ' << rain << ' ' << snow;
        EXPECT_NEAR(weather->GetModifiedTemperature(-10, false), belowZero, 0.001f) << wind << ' ' << rain;
    }
}

TEST(SpawnerWeather, HeightLowersTheTemperatureOverTheTerrainsRange)
{
    constexpr std::string_view Hill = "- {name: Hill, components: {Terrain: {data: {heights: [[0, 0], [0, 40]]}}}}";
    TestScene scene;
    auto weather = LoadWeather(scene, "_customTemperatureCurve: true, _elevationAffectsTemperature: true", Hill);
    SetClock(scene, 7, 1, 12);
    EXPECT_TRUE(weather->ElevationAffectsTemperature());
    EXPECT_EQ(weather->_terrainMinMax, Vec2(0, 40));
    EXPECT_NEAR(weather->GetElevationModifiedTemperature(100, 0), 100, 0.001f);
    EXPECT_NEAR(weather->GetElevationModifiedTemperature(100, 40), 50, 0.001f);
    // Height lowers the value even below zero: at the top half of its size is taken off, -10 - 5 =
    // -15. Scaling by a half would have warmed it to -5.
    EXPECT_NEAR(weather->GetElevationModifiedTemperature(-10, 40), -15, 0.001f);
    // Given a height alone, the current temperature is used: 100 - 50 * 20 / 40 = 75.
    EXPECT_NEAR(weather->GetElevationModifiedTemperature(20), 75, 0.001f) << "half way up at noon in summer";
}

TEST(SpawnerWeather, AFlatTerrainOrNoneKeepsTheTemperatureOfTheLowestPoint)
{
    // A flat terrain has a range of zero, so a height cannot be expressed as a fraction of it. The
    // value must come back unchanged below, on and above the ground.
    for (const std::string_view terrain :
         {"- {name: Field, position: [0, 5, 0], components: {Terrain: {data: {}}}}", ""}) {
        TestScene scene;
        auto weather = LoadWeather(scene, "_elevationAffectsTemperature: true", terrain);
        for (const float height : {-20.0f, 5.0f, 300.0f})
            EXPECT_EQ(weather->GetElevationModifiedTemperature(100, height), 100) << terrain << ' ' << height;
    }
}

TEST(SpawnerWeather, WithoutAClockTheTemperatureIsTheModifiedZero)
{
    TestScene scene;
    // Loaded directly because LoadWeather always adds a clock. The peak can still be read, but
    // without a time the curve yields 0.
    scene.Load(R"(
- name: Weather
  components: {EldrithWeatherSystem: {_customTemperatureCurve: true, _peakTemperature: 70}}
)");
    auto weather = scene.At<EldrithWeatherSystem>("/Weather");
    EXPECT_FALSE(weather->_gameTime);
    EXPECT_EQ(weather->GetPeakTemperature(), 70);
    EXPECT_EQ(weather->GetTemperature(false), 0);
}

TEST(SpawnerWeather, CyclesClearRainAndSnowAndShowsEach)
{
    // The kind changes every 45 seconds, at 45, 90, 135 and 180. The samples lie a second to
    // either side of the first three changes and a second after the fourth.
    const struct {
        double at;
        WeatherEvent weather;
        float wetness, snow;
    } cases[] = {
        {44, WeatherEvent::Clear, 0, 0},    {46, WeatherEvent::Rain, 0.5f, 0},  {89, WeatherEvent::Rain, 0.5f, 0},
        {91, WeatherEvent::Snow, 0, 0.5f},  {134, WeatherEvent::Snow, 0, 0.5f}, {136, WeatherEvent::Clear, 0, 0},
        {181, WeatherEvent::Rain, 0.5f, 0},
    };
    TestScene scene;
    scene.Load(R"(
- name: Weather
  components: {EldrithWeatherSystem: {_rainSystem: Rain, _snowSystem: Snow}}
  children: [{name: Rain}, {name: Snow}]
)");
    auto weather = scene.At<EldrithWeatherSystem>("/Weather");
    EXPECT_FALSE(scene.At("/Weather/Rain")->IsActiveSelf());
    EXPECT_FALSE(scene.At("/Weather/Snow")->IsActiveSelf());
    double now = 0;
    for (const auto& [at, kind, wetness, snow] : cases) {
        // The table holds absolute times while RunSeconds takes a duration, so the time already
        // played is subtracted.
        scene.RunSeconds(at - now);
        now = at;
        EXPECT_EQ(weather->CurrentWeather(), kind) << at;
        EXPECT_EQ(weather->GetWetness(), wetness) << at;
        EXPECT_EQ(weather->GetSnowStrength(), snow) << at;
        EXPECT_EQ(scene.At("/Weather/Rain")->IsActiveSelf(), kind == WeatherEvent::Rain) << at;
        EXPECT_EQ(scene.At("/Weather/Snow")->IsActiveSelf(), kind == WeatherEvent::Snow) << at;
    }
}

TEST(SpawnerWeather, WithoutItsCycleTheWeatherStaysClear)
{
    TestScene scene;
    // With a duration of 1 second, ten seconds would bring several changes if the cycle were
    // running.
    auto weather = LoadWeather(scene, "_weatherEventDuration: 1");
    scene.RunSeconds(10);
    EXPECT_EQ(weather->CurrentWeather(), WeatherEvent::Clear);
    EXPECT_EQ(weather->GetWetness(), 0);
    EXPECT_FALSE(weather->HasTemperatureFeature());
}

}  // namespace
}  // namespace Quorvath
