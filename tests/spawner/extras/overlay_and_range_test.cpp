/*
 * Loads small YAML scenes and runs them frame by frame to check two extras: the debug overlay and
 * the range trigger. The overlay's lines are compared with the spawner, clock and weather behind
 * them, with weather in the scene and without it. The trigger's objects must appear and vanish as
 * the player comes and goes, in 3D and in 2D. Each loop pass builds a fresh scene, so that no
 * spawn or trigger state carries over.
 */
#include "platform/ui/text.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/data/spawn_data.h"
#include "spawner/extras/eldrith_spawner_debug.h"
#include "spawner/extras/ranged_activate.h"
#include "spawner/pools/pool_manager.h"

namespace Quorvath {
namespace {

// The fields name their texts by path below the overlay. Rain, Snow and Heat keep the text on a
// child, so that a whole line can be hidden through its parent while its text is still reachable.
constexpr std::string_view Overlay = R"(
- name: Overlay
  components:
    EldrithSpawnerDebug:
      _totalSpawnsText: Total
      _currentTimeText: Time
      _dateText: Date
      _seasonText: Season
      _rainStrengthText: Rain/Text
      _snowStrengthText: Snow/Text
      _temperatureText: Heat/Text
  children:
    - {name: Total, components: {Text: {}}}
    - {name: Time, components: {Text: {}}}
    - {name: Date, components: {Text: {}}}
    - {name: Season, components: {Text: {}}}
    - {name: Rain, children: [{name: Text, components: {Text: {}}}]}
    - {name: Snow, children: [{name: Text, components: {Text: {}}}]}
    - {name: Heat, children: [{name: Text, components: {Text: {}}}]}
)";

// Takes the path below the overlay, so "Rain/Text" reads the text at "/Overlay/Rain/Text".
std::string Line(const TestScene& scene, std::string_view line)
{
    return scene.At<Text>(std::string("/Overlay/").append(line))->text;
}

TEST(SpawnerDebugOverlay, ShowsTheSpawnerTheClockAndTheWeather)
{
    for (const std::string_view scale : {"Fahrenheit", "Celsius"}) {
        SpawnerScene scene;
        // Doubled braces come out as single ones, and the two {} take the scale and the overlay.
        // Overlay is an argument and not part of the format string, so its own braces need no
        // doubling.
        scene.LoadWorld(fmt::format(R"(
- name: Weather
  components:
    EldrithWeatherSystem: {{_cycleWeather: false, _customTemperatureCurve: true, _rainStrength: 0.25, _temperatureScale: {}}}
{})",
                                    scale, Overlay));
        // The pool is registered before the first frame, because the pool manager fills the
        // registered pools at its start.
        scene.At<PoolManager>("/Pools")->AddPoolItem(LoadAsset<Object>(SpawnerScene::Wolf), 2,
                                                     EldrithSpawner::Instance->Database());
        scene.RunFrames(1);
        SpawnData request;
        request.spawnPrefab = LoadAsset<Object>(SpawnerScene::Wolf);
        request.spawnCategory = "Default";
        request.spawnPos = {10, 0, 10};
        request.populationCap = 5;
        ASSERT_TRUE(EldrithSpawner::Instance->Spawn(request, true, false, false));
        scene.RunFrames(1);

        const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
        EXPECT_EQ(Line(scene, "Total"), "1");
        EXPECT_EQ(Line(scene, "Time"), spawner->CurrentTimeString());
        EXPECT_EQ(Line(scene, "Date"), spawner->CurrentDateString());
        // Without this check the comparison above would also pass with two empty strings.
        EXPECT_FALSE(Line(scene, "Date").empty());
        EXPECT_EQ(Line(scene, "Season"), "Winter");
        EXPECT_EQ(Line(scene, "Rain/Text"), "0.25");
        // Only rain was given a strength, so snow shows zero, with two decimals like the rest.
        EXPECT_EQ(Line(scene, "Snow/Text"), "0.00");
        EXPECT_EQ(Line(scene, "Heat/Text"), scale == "Celsius" ? "40.00 C" : "40.00 F") << "noon in winter";
    }
}

TEST(SpawnerDebugOverlay, WithoutWeatherItsLinesAreHidden)
{
    SpawnerScene scene;
    scene.LoadWorld(Overlay);
    scene.RunFrames(1);
    // The line's parent is what gets switched off, so the test asks for "Rain" here and not for
    // "Rain/Text".
    for (const std::string_view line : {"Rain", "Snow", "Heat"})
        EXPECT_FALSE(scene.At(std::string("/Overlay/").append(line))->IsActiveSelf()) << line;
    EXPECT_EQ(Line(scene, "Total"), "0");
    EXPECT_EQ(Line(scene, "Season"), "Winter");
    EXPECT_EQ(Line(scene, "Rain/Text"), "");
}

TEST(SpawnerRangedActivate, ShowsItsObjectsOnlyWhileThePlayerIsNear)
{
    for (const std::string_view mode : {"SpawnIn3D", "SpawnIn2D"}) {
        SpawnerScene scene;
        // The bodies must have colliders of the same dimension as the trigger, so the mode picks
        // both.
        const bool is2D = mode == "SpawnIn2D";
        scene.LoadWorld(
            fmt::format(R"(
- name: Beacon
  components: {{RangedActivate: {{_activateRange: 10, _activateObjects: [Lamp, Sign]}}}}
  children: [{{name: Lamp}}, {{name: Sign}}]
- {{name: Stray, position: [100, 0, 0], components: {{{}: {{radius: 0.5}}}}}}
- {{name: Hero, tag: Player, position: [100, 0, 0], components: {{{}: {{radius: 0.5}}}}}}
)",
                        is2D ? "CircleCollider2D" : "SphereCollider", is2D ? "CircleCollider2D" : "SphereCollider"),
            fmt::format("_spawnMode: {}", mode));
        const Ref<RangedActivate> beacon = scene.At<RangedActivate>("/Beacon");
        // True only when both objects are shown, so a false result can mean that just one is
        // hidden.
        const auto shown = [&] {
            return scene.At("/Beacon/Lamp")->IsActiveSelf() && scene.At("/Beacon/Sign")->IsActiveSelf();
        };
        EXPECT_EQ(scene.At("/Beacon")->Layer(), Layers::IgnoreRaycast);
        EXPECT_FALSE(scene.At("/Beacon/Lamp")->IsActiveSelf());
        EXPECT_EQ(beacon->_collider->Radius(), 10);
        EXPECT_TRUE(beacon->_collider->IsTrigger());

        // The trigger is armed only a second after the start.
        scene.At("/Hero")->SetPosition({3, 0, 0});
        // 0.5 s is short of the one-second delay, and the further 0.6 s make 1.1 s. The hero
        // stands inside the range all this time, so the trigger must also notice a body that did
        // not enter after arming.
        scene.RunSeconds(0.5);
        EXPECT_FALSE(shown()) << mode;
        scene.RunSeconds(0.6);
        EXPECT_TRUE(shown()) << mode;
        EXPECT_TRUE(beacon->_isTriggered);

        // The stray differs from the hero only in lacking the Player tag. It leaves while the hero
        // is still inside, so its exit must not hide the objects.
        scene.At("/Stray")->SetPosition({-3, 0, 0});
        scene.RunFrames(2);
        scene.At("/Stray")->SetPosition({100, 0, 0});
        scene.RunFrames(2);
        EXPECT_TRUE(shown()) << "a stranger's coming and going changes nothing";

        // At 50 the hero is well outside, even with his own radius of 0.5 added to the range of
        // 10.
        scene.At("/Hero")->SetPosition({50, 0, 0});
        scene.RunFrames(2);
        EXPECT_FALSE(scene.At("/Beacon/Lamp")->IsActiveSelf()) << mode;
        EXPECT_FALSE(beacon->_isTriggered);
    }
}

}  // namespace
}  // namespace Quorvath
