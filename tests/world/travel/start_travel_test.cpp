/*
 * Puts save files and a travel in progress against a small island scene and checks where the
 * player and his light end up. The first test writes the save before the scene loads, as the scene
 * is set to load it at its start. Both tests let a second pass before they look, longer than the
 * `initWait` of 0.2.
 */
#include "platform/core/files.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_light.h"
#include "support/test_scene.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

/// Two areas of two locations, whose marks lie at x = 11, 12, 21 and 22. Each but the first has a rest area to
/// activate.
constexpr std::string_view Island = R"(
- name: Player
  components:
    PlayerController: {gravity: 0}
    Light: {}
    vPlayerLight: {createInstance: true, playLight: ., saveIntensity: true}
- {name: A, position: [11, 0, 0]}
- {name: B, position: [12, 0, 0], components: {vRestArea: {actFirst: true}}}
- {name: C, position: [21, 0, 0], components: {vRestArea: {actFirst: true}}}
- {name: D, position: [22, 0, 0], components: {vRestArea: {actFirst: true}}}
- name: Game
  components:
    GameController: {}
    vEasyTravel:
      delayTravel: true
      travelWait: 60
      areas: [{location: [{travelTrans: /A}, {travelTrans: /B}]}, {location: [{travelTrans: /C}, {travelTrans: /D}]}]
    vWorldCont:
      areas:
        - location: [{}, {restAreas: [{restArea: /B}]}]
        - location: [{restAreas: [{restArea: /C}]}, {restAreas: [{restArea: /D}]}]
    Ruvo_Save: {useStartLoad: true, initWait: 0.2, autoTravel: true, ruvoDataName: main, integDataName: extra}
)";

TEST(StartTravel, GoesToTheSavedPlaceOrBeforeItOrNowhere)
{
    // Area and location count from 1, so {2, 2} is D at x = 22. An `arrival` of 0 means that the
    // player stayed where he began, since no mark lies at 0.
    struct Case {
        int area, location;
        bool b, c, d;
        float arrival;
    };
    // With D dark the player falls back to C at 21. With C dark too he lands at A, 11, even though
    // B is lit.
    for (const Case& saved : std::initializer_list<Case>{
             {2, 2, true, true, true, 22},
             {2, 2, true, true, false, 21},
             {2, 2, true, false, false, 11},
             {2, 1, true, false, true, 11},
             {1, 2, false, true, true, 11},
             {0, 1, true, true, true, 0},
             {-1, -1, true, true, true, 0},
             {3, 1, true, true, true, 0},
             {2, 3, true, true, true, 0},
         }) {
        SCOPED_TRACE(fmt::format("{}/{} {} {} {}", saved.area, saved.location, saved.b, saved.c, saved.d));
        // Doubled braces come out single: `place(true)` gives {"restAreas": [{"isActivated":
        // true}]}. A has no rest area, so its entry below stays empty.
        const auto place = [](bool isLit) { return fmt::format(R"({{"restAreas": [{{"isActivated": {}}}]}})", isLit); };
        const std::string file = fmt::format(
            R"({{"ruvoPlayerData": {{"curArea": {}, "curLocation": {}}}, "ruvoAreaData": {{"areas": [{{}}]}},
                 "ruvoWorldData": {{"areas": [{{"location": [{{}}, {}]}}, {{"location": [{}, {}]}}]}}}})",
            saved.area, saved.location, place(saved.b), place(saved.c), place(saved.d));
        TestScene scene;
        ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", file));
        scene.Load(Island);
        scene.RunSeconds(1);

        EXPECT_EQ(scene.At("/Player")->Position().x, saved.arrival);
        EXPECT_EQ(scene.CountLogged("name no place"), saved.arrival == 0 ? 1 : 0);
        EXPECT_TRUE(vEasyTravel::instance->delayTravel);
        EXPECT_FALSE(vPlayerLight::instance->locked);
        vEasyTravel::instance->MenuCheck();
        scene.RunSeconds(1);
    }
}

TEST(Travel, SavesTheLightAsItWillBeOnArrival)
{
    TestScene scene;
    scene.Load(Island);
    scene.RunSeconds(1);
    vPlayerLight::instance->PlayLight_SetCustom(3);
    vPlayerLight::instance->useFade = true;

    vEasyTravel::instance->TravelTo(2);
    // No frame runs between the travel and this save, so the travel has only just begun.
    scene.At<Ruvo_Save>("/Game")->RuvoData_Update();
    scene.RunSeconds(1);

    // The two numbers must differ: 0 is the live light a second into the travel, 3 the intensity
    // set before it, which the record has to keep.
    EXPECT_EQ(vPlayerLight::instance->GetIntensity(), 0);
    EXPECT_EQ(scene.At<Ruvo_Save>("/Game")->ruvoData.ruvoPlayerData.lightIntensity, 3);
}

}  // namespace
}  // namespace Quorvath
