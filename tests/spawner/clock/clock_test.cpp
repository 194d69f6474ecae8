/*
 * Steps the game clock through physics frames and checks its time, date, season and day event, the
 * turn of the sun, and the lamps that follow the hour. The tests set the hour or date by hand, run
 * one or more steps, and then read what the clock made of it, since a new day, the season and the
 * light follow in a step and not in the setter. Most use EldrithGameTime; BaseGameTime appears
 * where its calendar or its order of work differs.
 */
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/clock/lamp_control.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

using Season = EldrithSpawnerTypes::Season;

/// Physics steps in one game minute with days of 24 real minutes.
constexpr int StepsInMinute = 50;

// Gives a clock on its first day at the given time. The frame it runs is already one of the 50
// steps of the current minute, and it also serves as the clock's first look at the day, so later
// changes of the day raise the event.
Ref<EldrithGameTime> ClockAt(TestScene& scene, int hour, int minute = 0)
{
    auto clock = scene.Add<EldrithGameTime>();
    clock->SetHour(static_cast<float>(hour));
    clock->SetMinute(static_cast<float>(minute));
    scene.RunFrames(1);
    return clock;
}

TEST(SpawnerGameClock, SeasonTurnsOnTheRightDay)
{
    // Both sides of each boundary are listed: spring starts on 20 March, summer on 21 June, fall
    // on 21 September and winter on 19 December. Winter spans the turn of the year, hence the
    // cases for its first and last day.
    const struct {
        int month, day;
        Season season;
    } cases[] = {
        {3, 19, Season::Winter}, {3, 20, Season::Spring},  {6, 20, Season::Spring}, {6, 21, Season::Summer},
        {9, 20, Season::Summer}, {9, 21, Season::Fall},    {12, 18, Season::Fall},  {12, 19, Season::Winter},
        {1, 1, Season::Winter},  {12, 31, Season::Winter},
    };
    TestScene scene;
    auto clock = scene.Add<EldrithGameTime>();
    for (const auto& [month, day, season] : cases) {
        clock->SetMonth(month);
        clock->SetDay(day);
        scene.RunFrames(1);
        EXPECT_EQ(clock->GetSeason(), season) << day << '.' << month;
    }
}

TEST(SpawnerGameClock, AMonthOutsideTheYearCountsAsTheNearest)
{
    // Months above 12 count as December, which has 334 days before it: 334 + 25 = 359 and 334 + 1
    // = 335. Months below 1 count as January, with none before it. The day is not limited to the
    // month, so day 100 stays 100.
    const struct {
        int month, day;
        std::uint32_t dayOfYear;
    } cases[] = {{13, 25, 359}, {40, 1, 335}, {0, 10, 10}, {-3, 100, 100}};
    TestScene scene;
    auto clock = scene.Add<EldrithGameTime>();
    for (const auto& [month, day, dayOfYear] : cases) {
        clock->SetMonth(month);
        clock->SetDay(day);
        scene.RunFrames(1);
        EXPECT_EQ(clock->_days, dayOfYear) << month;
        EXPECT_EQ(clock->GetDaysUpToMonth(month), static_cast<int>(dayOfYear) - day) << month;
    }

    // The last day of a month beyond December ends like the last of December: the year turns.
    clock->SetMonth(13);
    clock->SetDay(31);
    clock->SetHour(23);
    clock->SetMinute(59);
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(clock->GetDay(), 1);
    EXPECT_EQ(clock->GetMonth(), 1);
    EXPECT_EQ(clock->GetYear(), 2023);
}

TEST(SpawnerGameClock, FiftyStepsMakeAMinuteAndMidnightStartsTheNextDay)
{
    TestScene scene;
    auto clock = ClockAt(scene, 23, 59);
    // With the step run by ClockAt this makes 49, one short of the full minute.
    scene.RunFrames(StepsInMinute - 2);
    EXPECT_EQ(clock->GetMinute(), 59);
    // A day of 24 real minutes runs 60 times as fast as real time, so a game minute lasts 50 steps
    // and each step adds 60 / 50 = 1.2 game seconds.
    EXPECT_FLOAT_EQ(clock->GetGameDeltaTime(), 1.2f);

    scene.RunFrames(1);
    EXPECT_EQ(clock->GetHour(), 0);
    EXPECT_EQ(clock->GetMinute(), 0);
    EXPECT_EQ(clock->GetDay(), 2);
    EXPECT_FLOAT_EQ(clock->GetTime(), 0);
}

TEST(SpawnerGameClock, NewYearsEveRollsIntoTheFirstDayOfTheNextYear)
{
    TestScene scene;
    auto clock = ClockAt(scene, 23, 59);
    clock->SetMonth(12);
    clock->SetDay(31);
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(clock->GetDay(), 1);
    EXPECT_EQ(clock->GetMonth(), 1);
    EXPECT_EQ(clock->GetYear(), 2023);
    // The day of the year starts again at 1 and does not go on to 366.
    EXPECT_EQ(clock->_days, 1u);
    EXPECT_EQ(clock->GetSeason(), Season::Winter);
}

TEST(SpawnerGameClock, SetHourKeepsTheWholeHourAndAnEarlierHourStartsANewDay)
{
    // A new day depends on the whole hours alone: 10 to 3 is a drop and starts one, while 12 to 12
    // and 20 to 25 do not. The fraction is cut off, so 17.9 gives 17 and -0.5 gives 0, and the
    // minutes go back to 0 in all cases.
    const struct {
        int hour, minute;
        float setTo;
        int hourAfter, dayAfter;
    } cases[] = {
        {14, 30, 0, 0, 2},      {12, 10, 13, 13, 1}, {12, 0, 17.9f, 17, 1}, {10, 0, 3, 3, 2},
        {20, 45, 25.5f, 25, 1}, {5, 0, -0.5f, 0, 2}, {12, 0, 12, 12, 1},
    };
    for (const auto& [hour, minute, setTo, hourAfter, dayAfter] : cases) {
        TestScene scene;
        auto clock = ClockAt(scene, hour, minute);
        clock->SetHour(setTo);
        EXPECT_EQ(clock->GetHour(), hourAfter) << setTo;
        EXPECT_EQ(clock->GetMinute(), 0) << setTo;
        EXPECT_EQ(clock->GetDay(), 1) << "the day waits for the next step";
        scene.RunFrames(1);
        EXPECT_EQ(clock->GetDay(), dayAfter) << hour << " to " << setTo;
    }
}

TEST(SpawnerGameClock, EachDropOfTheHourStartsItsOwnDay)
{
    TestScene scene;
    auto clock = ClockAt(scene, 10);
    clock->SetHour(3);
    // The first of these steps counts the drop from 10 to 3. The later ones must not count it
    // again, and they see the hour at 3, which readies the clock for the drop to 1.
    scene.RunFrames(3);
    clock->SetHour(1);
    scene.RunFrames(1);
    EXPECT_EQ(clock->GetDay(), 3);

    // The next drop counts only once a step has seen the hour at 1 or more since the last new day.
    clock->SetHour(0);
    scene.RunFrames(1);
    EXPECT_EQ(clock->GetDay(), 3);
    // A single step at 2 is enough to make the following drop to 0 count.
    clock->SetHour(2);
    scene.RunFrames(1);
    clock->SetHour(0);
    scene.RunFrames(1);
    EXPECT_EQ(clock->GetDay(), 4);
}

TEST(SpawnerGameClock, AnHourAboveTheDayCountsOnWithoutWrapping)
{
    TestScene scene;
    auto clock = ClockAt(scene, 12);
    clock->SetHour(25);
    clock->SetMinute(59);
    scene.RunFrames(StepsInMinute);
    // The hour goes from 25 to 26 and not to 2, so code that reads it must not take 23 as its
    // upper limit.
    EXPECT_EQ(clock->GetHour(), 26);
    EXPECT_EQ(clock->GetMinute(), 0);
}

TEST(SpawnerGameClock, ADayWithoutLengthStandsStillButStillNoticesNewDays)
{
    TestScene scene;
    auto clock = ClockAt(scene, 8, 30);
    int dayChanges = 0;
    clock->OnDayChanged.Add([&] { ++dayChanges; });
    // Taken before the length is set to 0, so that the 150 steps after it can be shown to add
    // nothing. At the normal length they would be three game minutes.
    const float added = clock->GetSecondsAdded();
    clock->SetDayLength(0);
    scene.RunFrames(StepsInMinute * 3);
    EXPECT_EQ(clock->GetTime(), 8.5f);
    EXPECT_EQ(clock->GetSecondsAdded(), added);

    // The new day is found by comparing it with the day last seen, which needs no passing of time.
    clock->SetDay(5);
    scene.RunFrames(1);
    EXPECT_EQ(dayChanges, 1);
}

TEST(SpawnerGameClock, PauseStopsTheHourAndTheDateButNotTheGameSeconds)
{
    TestScene scene;
    auto clock = ClockAt(scene, 23, 59);
    clock->Pause();
    const float added = clock->GetSecondsAdded();
    scene.RunFrames(StepsInMinute * 2);
    EXPECT_EQ(clock->GetTime(), 23 + 59 / 60.0f);
    EXPECT_EQ(clock->GetDay(), 1);
    // The 100 paused steps still add 100 * 1.2 = 120 game seconds. The tolerance allows for
    // rounding in the long float sum, whereas the hour above must not move at all.
    EXPECT_NEAR(clock->GetSecondsAdded() - added, 2 * StepsInMinute * 1.2f, 0.01f);

    clock->UnPause();
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(clock->GetHour(), 0);
    EXPECT_EQ(clock->GetDay(), 2);
}

TEST(SpawnerGameClock, DayChangeIsRaisedForEachNewDayButNotTheFirstLook)
{
    TestScene scene;
    auto clock = scene.Add<EldrithGameTime>();
    int dayChanges = 0;
    clock->OnDayChanged.Add([&] { ++dayChanges; });
    // The first step has no earlier day to compare with, so it only takes note of the current one.
    scene.RunFrames(1);
    EXPECT_EQ(dayChanges, 0);

    clock->SetHour(23);
    clock->SetMinute(59);
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(dayChanges, 1) << "raised in the step of the roll";
    clock->SetDay(9);
    scene.RunFrames(1);
    EXPECT_EQ(dayChanges, 2);
}

TEST(SpawnerGameClock, TheBaseClockRollsItsDatesButLeavesTheSeasonToTheCalendar)
{
    TestScene scene;
    auto clock = scene.Add<BaseGameTime>();
    EXPECT_FALSE(clock->GetEldrithControlsTime());
    EXPECT_FALSE(clock->GetEldrithControlsDate());
    int dayChanges = 0;
    clock->OnDayChanged.Add([&] { ++dayChanges; });
    clock->SetHour(23);
    clock->SetMinute(59);
    // No step has run before these, so the last of the 50 is the one that passes midnight. This
    // clock compares the day first and rolls afterwards, which puts the event one step later.
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(clock->GetDay(), 2);
    EXPECT_EQ(clock->_days, 2u);
    EXPECT_EQ(dayChanges, 0) << "the day is looked at before the roll";
    scene.RunFrames(1);
    EXPECT_EQ(dayChanges, 1);

    // Only the roll moves the day of the year of the base clock.
    clock->SetMonth(7);
    scene.RunFrames(1);
    EXPECT_EQ(clock->GetSeason(), Season::Winter);
    // The month alone left the day of the year in January. Day 1 of July is 181 + 1 = 182, which
    // lies in summer.
    clock->ConvertDayToDays(1);
    scene.RunFrames(1);
    EXPECT_EQ(clock->GetSeason(), Season::Summer);
}

TEST(SpawnerGameClock, TheCalendarConvertsBetweenDaysOfTheYearAndOfTheMonth)
{
    TestScene scene;
    auto clock = scene.Add<BaseGameTime>();
    // Days 59 and 60 fall on either side of the end of February, which has 28 days here. Day 366,
    // checked below, comes out as 1 January.
    const struct {
        int dayOfYear, dayOfMonth, month;
    } cases[] = {{1, 1, 1}, {31, 31, 1}, {32, 1, 2}, {59, 28, 2}, {60, 1, 3}, {365, 31, 12}};
    for (const auto& [dayOfYear, dayOfMonth, month] : cases) {
        EXPECT_EQ(clock->GetDayInMonth(dayOfYear), dayOfMonth) << dayOfYear;
        EXPECT_EQ(clock->GetMonthFromDays(dayOfYear), month) << dayOfYear;
    }
    EXPECT_EQ(clock->GetDayInMonth(366), 1);
    EXPECT_EQ(clock->GetMonthFromDays(366), 1);
    EXPECT_EQ(clock->GetDaysUpToMonth(1), 0);
    EXPECT_EQ(clock->GetDaysUpToMonth(3), 59);

    // January takes 31 of the 45 days, which leaves the 14th of February.
    clock->_days = 45;
    clock->ConvertDaysToDay();
    EXPECT_EQ(clock->GetDay(), 14);

    // The scene's clock keeps no table of its own.
    auto scenes = scene.Add<EldrithGameTime>();
    EXPECT_EQ(scenes->GetDayInMonth(45), 1);
}

TEST(SpawnerGameClock, ACalendarWithoutTwelveMonthsIsRefused)
{
    TestScene scene;
    // The callback spoils the calendar before the clock starts, since that is when it is checked.
    auto clock = scene.Add<BaseGameTime>([](BaseGameTime& time) { time.daysInMonth = {30, 30}; });
    auto scenes = scene.Add<EldrithGameTime>([](EldrithGameTime& time) { time.daysInMonth.resize(13, 30); });
    EXPECT_EQ(scene.TakeErrors("the game clock's calendar has 2 months"), 1);
    EXPECT_EQ(scene.TakeErrors("the game clock's calendar has 13 months"), 1);
    for (const Ref<BaseGameTime>& time : {clock, Ref<BaseGameTime>(scenes)}) {
        EXPECT_EQ(time->daysInMonth.size(), 12u);
        // The refused table is replaced by a full one: December again has 365 - 31 = 334 days
        // before it.
        EXPECT_EQ(time->GetDaysUpToMonth(12), 334);
    }
}

TEST(SpawnerGameClock, TheSunAndMoonTurnWithTheHour)
{
    // The angle grows by 15 degrees an hour. By day it counts from 6:00, so noon gives 90; after
    // 18:00 it starts again from 0, so 18:30 gives 0.5 * 15 = 7.5; from midnight it starts once
    // more, so 5:59 gives 89.75. The intensity does not change together with the angle: at 18:30
    // it is still that of the day.
    const struct {
        int hour, minute;
        float angle, intensity;
    } cases[] = {
        {6, 0, 0, 1.2f},  {12, 0, 90, 1.2f}, {18, 0, 180, 1.2f}, {18, 30, 7.5f, 1.2f},
        {3, 0, 45, 0.5f}, {0, 0, 0, 0.5f},   {19, 0, 15, 0.5f},  {5, 59, 89.75f, 0.5f},
    };
    TestScene scene;
    scene.Load(R"(
- name: Sun
  components: {Light: {type: Directional}}
- name: Clock
  components: {EldrithGameTime: {_light: /Sun, _startingHour: 7.8}}
)");
    auto clock = scene.At<EldrithGameTime>("/Clock");
    auto sun = scene.At<Light>("/Sun");
    EXPECT_TRUE(clock->_updateLighting);
    EXPECT_EQ(clock->GetHour(), 7);
    // The light is turned before any step has run. The starting hour 7.8 counts as 7, one hour
    // after 6:00, hence 15 degrees.
    EXPECT_TRUE(IsNear(sun->Owner().Forward(), Euler(15, 0, 0) * WorldForward));
    for (const auto& [hour, minute, angle, intensity] : cases) {
        clock->SetHour(static_cast<float>(hour));
        clock->SetMinute(static_cast<float>(minute));
        scene.RunFrames(1);
        EXPECT_TRUE(IsNear(sun->Owner().Forward(), Euler(angle, 0, 0) * WorldForward)) << hour << ':' << minute;
        EXPECT_FLOAT_EQ(sun->intensity, intensity) << hour << ':' << minute;
    }
}

TEST(SpawnerGameClock, WithoutALightTheClockRunsAndTurnsNothing)
{
    TestScene scene;
    auto clock = scene.Add<EldrithGameTime>([](EldrithGameTime& time) { time._startingHour = 9; });
    EXPECT_FALSE(clock->_updateLighting);
    EXPECT_EQ(clock->GetHour(), 9);
    scene.RunFrames(StepsInMinute);
    EXPECT_EQ(clock->GetMinute(), 1);
    EXPECT_TRUE(clock->IsDaytime());
}

TEST(SpawnerLamp, ShinesFromEveningToMorning)
{
    // The ends belong to the day: the lamp is off at 17:30 and at 5:30 exactly. On and off
    // alternate, so every case has to switch the lamp and none passes by keeping the state before
    // it.
    const struct {
        int hour, minute;
        bool on;
    } cases[] = {{12, 0, false}, {17, 31, true}, {17, 30, false}, {5, 29, true}, {5, 30, false}, {0, 0, true}};
    TestScene scene;
    scene.Load(R"(
- name: Clock
  components: {EldrithGameTime: {}}
- name: Lamp
  components:
    LampControl: {_useHalo: true, _lightColor: [1, 0.8, 0.2, 1], _emissiveObjects: [Bulb], _objectsToEnable: [Glow]}
  children:
    - name: Bulb
      components: {MeshRenderer: {}, Light: {}, Halo: {}}
    - name: Glow
)");
    auto clock = scene.At<EldrithGameTime>("/Clock");
    auto light = scene.At<Light>("/Lamp/Bulb");
    auto halo = scene.At<Halo>("/Lamp/Bulb");
    auto bulb = scene.At<MeshRenderer>("/Lamp/Bulb");
    for (const auto& [hour, minute, on] : cases) {
        clock->SetHour(static_cast<float>(hour));
        clock->SetMinute(static_cast<float>(minute));
        // The lamp looks at the clock at intervals, so one frame may not be enough. The clock runs
        // on during the wait, and an interval as long as a game minute could carry 17:30 into
        // 17:31 and upset the edge cases.
        scene.RunSeconds(LampControl::CheckInterval);
        EXPECT_EQ(light->IsEnabled(), on) << hour << ':' << minute;
        EXPECT_EQ(halo->IsEnabled(), on) << hour << ':' << minute;
        EXPECT_EQ(scene.At("/Lamp/Glow")->IsActiveSelf(), on) << hour << ':' << minute;
        EXPECT_EQ(bulb->OwnMaterials()[0]->GetColor("_EmissionColor"), on ? Color(1, 0.8f, 0.2f, 1) : Colors::Black)
            << hour << ':' << minute;
    }
}

TEST(SpawnerLamp, WithoutAClockTheLightIsLeftAsItIs)
{
    TestScene scene;
    scene.Load(R"(
- name: Lamp
  components: {LampControl: {}, Light: {}}
)");
    // Two intervals leave room for at least one check, which must not switch the light off for
    // want of a clock.
    scene.RunSeconds(2 * LampControl::CheckInterval);
    EXPECT_TRUE(scene.At<Light>("/Lamp")->IsEnabled());
}

}  // namespace
}  // namespace Quorvath
