/*
 * Checks the rules that decide whether, where and when an entry may spawn: elevation, proximity,
 * season, texture, weather and time of day, and the ground, air or navigation mesh position. Most
 * tests shape an entry or set the spawner's current conditions, then ask Validate or one of the
 * spawner's own predicates. Tables hold the values on and around each limit. With EldrithGlobal in
 * debug mode a refusal also writes its reason, which shows that the intended rule refused and not
 * another one.
 */
#include "platform/reflect/reflect.h"
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/world/spawn_validator.h"
#include "spawner/world/town.h"

namespace Quorvath {
namespace {

using FilterRule = EldrithSpawnerTypes::FilterRule;
using Season = EldrithSpawnerTypes::Season;
using SpawnValidationFailure = EldrithSpawnerTypes::SpawnValidationFailure;

}  // namespace

/// Lets any entry spawn at any height.
class HeightBlindValidator : public SpawnValidator {
public:
    // Asked after a rule has failed, with the reason. Returning true overrides the refusal, so
    // answering true for elevation alone leaves the other rules in force.
    bool PostValidateSpawn(const SpawnInfoData& /*entry*/, EldrithSpawnerTypes::SpawnValidationFailure reason) override
    {
        return reason == EldrithSpawnerTypes::SpawnValidationFailure::Elevation;
    }
};

REFLECT(HeightBlindValidator, BASE(SpawnValidator));

namespace {

TEST(SpawnerRules, EachRuleRefusesWithItsReason)
{
    // Makes the type known to reflection before the scene is asked to add it at the end of this
    // test.
    Reflect::Types<HeightBlindValidator>::Register();
    Town town;
    town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
    // This walker is the neighbour that the proximity rules measure against. It stands 14 away
    // from the point (30, 0, 0) used in the table.
    const Ref<Object> near = town.spawner->Spawn(Town::Request(town.walker, {30, 0, 14}), false, true, true);
    ASSERT_TRUE(near);

    // The first case leaves the entry as it is, since a height of 2000 is enough to fail. The
    // others keep a good height and add the rule that must refuse.
    const struct {
        const char* text;
        std::function<void(SpawnInfoData&)> shape;
        Vec3 position;
    } cases[] = {
        {"elevation out of range.", [](SpawnInfoData&) {}, {20, 2000, 0}},
        {"proximity of Walker",
         [&](SpawnInfoData& entry) {
             // Exclude refuses when a walker is within the distance: 14 is less than 15.
             entry.proximityRules.push_back({town.walker, FilterRule::Exclude, 15});
         },
         {30, 0, 0}},
        {"proximity of Walker",
         [&](SpawnInfoData& entry) {
             // Include refuses when no walker is within the distance: 14 is more than 13.
             entry.proximityRules.push_back({town.walker, FilterRule::Include, 13});
         },
         {30, 0, 0}},
        {"failed on include season = Summer",
         [](SpawnInfoData& entry) {
             // Two seasons are listed, and the message names the first of them.
             entry.seasonRules.push_back({Season::Summer, FilterRule::Include});
             entry.seasonRules.push_back({Season::Fall, FilterRule::Include});
         },
         {20, 0, 0}},
    };
    for (const auto& [text, shape, position] : cases) {
        SpawnInfoData entry = Town::Entry(town.walker);
        shape(entry);
        EXPECT_FALSE(town.Validate(entry, position)) << text;
        // At least one, not exactly one, because the log is not cleared between cases and the two
        // proximity cases share the same text.
        EXPECT_GE(town.scene.CountLogged(fmt::format("Failed to spawn Walker {}", text)), 1) << text;
    }

    SpawnInfoData passes = Town::Entry(town.walker);
    passes.proximityRules.push_back({town.walker, FilterRule::Exclude, 15});
    EXPECT_TRUE(town.Validate(passes, {30, 0, -2})) << "16 away";

    // From here on a failed elevation check is overruled, so the height of 2000 that failed in the
    // table passes.
    town.spawner->_spawnValidator = town.scene.Add<HeightBlindValidator>();
    SpawnInfoData high = Town::Entry(town.walker);
    EXPECT_TRUE(town.Validate(high, {20, 2000, 0}));
    // No walker is within 1 of this point. The validator answers false for that reason, so the
    // refusal stands.
    high.proximityRules.push_back({town.walker, FilterRule::Include, 1});
    EXPECT_FALSE(town.Validate(high, {20, 2000, 0})) << "the other rules still apply";
}

TEST(SpawnerRules, TextureRulesReadTheTerrainUnderThePoint)
{
    // A weight equal to the threshold satisfies both kinds of rule: Include refuses only below 0.5
    // and Exclude only above it.
    const struct {
        float weight;
        EldrithSpawnerTypes::FilterRule rule;
        bool holds;
    } cases[] = {
        {0.7f, FilterRule::Include, true},  {0.3f, FilterRule::Include, false}, {0.5f, FilterRule::Include, true},
        {0.7f, FilterRule::Exclude, false}, {0.5f, FilterRule::Exclude, true},
    };
    for (const auto& [weight, rule, holds] : cases) {
        // The weight is part of the terrain asset, so each case needs a town of its own. Doubled
        // braces are literal in the format string, and the single pair takes the weight. The patch
        // of 200 by 200 covers the whole field of 100 by 100, so the point tested has that weight.
        Town town({.objects = "- {name: Field, components: {Terrain: {data: !asset assets/field}}}",
                   .provided = {{"assets/field", fmt::format(R"(
type: TerrainData
size: [100, 100]
layers: [{{name: Grass}}, {{name: Sand}}, {{name: Mud, patches: [{{center: [50, 50], size: [200, 200], strength: {}}}]}}]
)",
                                                             weight)}}});
        town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
        SpawnInfoData entry = Town::Entry(town.walker);
        // Layers are numbered from 0, so 2 is Mud, the one layer with a patch.
        entry.textureRules.push_back({2, rule, 0.5f});
        EXPECT_EQ(town.Validate(entry, {20, 0, 20}), holds) << weight << ' ' << static_cast<int>(rule);
        const std::string refusal =
            fmt::format("Failed to spawn Walker failed on {} texture = 2 with threshold of 0.5, influence = {}",
                        rule == FilterRule::Include ? "include" : "exclude", weight);
        EXPECT_EQ(town.scene.CountLogged(refusal), holds ? 0 : 1);
    }
}

TEST(SpawnerRules, PositionsComeFromTheGroundTheAirOrTheNavigationMesh)
{
    // The box is 1 high and centred at 9.5, so the roof's top is at 10.
    Town town("_delaySpawnsOnStart: 100000",
              "- {name: Roof, position: [200, 9.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}");
    town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
    // The altitude varies within its range, so one flight would prove little. Each bird is
    // despawned at the end of its round, which keeps twenty flights from running into the caps.
    for (int flight = 0; flight < 20; ++flight) {
        SpawnData bird = Town::Request(town.walker, {200, 0, 0});
        bird.spawnInAir = true;
        bird.minAltitude = 5;
        bird.maxAltitude = 8;
        const Ref<Object> placed = town.spawner->Spawn(bird, false, true, true);
        ASSERT_TRUE(placed);
        // The roof at 10 plus the lowest altitude of 5 gives 15. Altitude is measured from the
        // surface under the point: from world zero, even 8 would stay below this.
        EXPECT_GE(placed->Position().y, 15 - 0.001f);
        EXPECT_LE(placed->Position().y, 19 + 0.001f);
        town.spawner->Despawn(placed);
    }

    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.sleeper), false, true, true));
    // Three retries follow the first attempt, and the refusal is logged once at the end, not for
    // each attempt.
    EXPECT_EQ(town.scene.CountLogged("Retrying nearby position."), 3);
    EXPECT_EQ(town.scene.CountLogged("Failed to spawn Sleeper invalid navmesh position."), 1);

    SpawnData asGiven = Town::Request(town.sleeper, {20, 7, 0});
    // Skips the search for ground or mesh, so the template that just failed is placed, and at
    // exactly the given height of 7.
    asGiven.ignoreRaycast = true;
    const Ref<Object> placed = town.spawner->Spawn(asGiven, false, true, true);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(IsNear(placed->Position(), {20, 7, 0}));
}

TEST(SpawnerRules, ASeasonRuleHoldsOnlyWhenAClockSaysSo)
{
    Town town;
    const std::vector<SeasonRuleData> winter{{Season::Winter, FilterRule::Include}};
    const std::vector<SeasonRuleData> notWinter{{Season::Winter, FilterRule::Exclude}};
    town.scene.At<EldrithGameTime>("/Clock")->SetSeason(Season::Winter);
    EXPECT_TRUE(town.spawner->IsWithinSeasonParameters(winter));
    EXPECT_FALSE(town.spawner->IsWithinSeasonParameters(notWinter));

    // Without a clock the season is unknown and a rule of either kind fails; Exclude does not pass
    // by default. An empty list has nothing to fail and still holds.
    town.spawner->GameTime = nullptr;
    EXPECT_FALSE(town.spawner->IsWithinSeasonParameters(winter));
    EXPECT_FALSE(town.spawner->IsWithinSeasonParameters(notWinter));
    EXPECT_TRUE(town.spawner->IsWithinSeasonParameters({}));
}

TEST(SpawnerRules, RainAndSnowHoldAtTheirThresholdsAndTemperatureWithinItsRange)
{
    using WeatherCondition = EldrithSpawnerTypes::WeatherCondition;
    Town town;
    town.spawner->CurrentWetness = 0.5f;
    town.spawner->CurrentSnowStrength = 0.2f;
    town.spawner->CurrentTemperature = 30;
    // Wetness equal to the threshold of 0.5 counts as rain, so Include holds and Exclude does not,
    // unlike the texture rules, where both hold at the limit. Temperature rules use the last two
    // numbers as a range: 30 lies in 30 to 40, lower end included, but not in 31 to 40.
    const struct {
        WeatherRuleData rule;
        bool holds;
    } cases[] = {
        {{WeatherCondition::Rain, FilterRule::Include, 0.5f}, true},
        {{WeatherCondition::Rain, FilterRule::Exclude, 0.5f}, false},
        {{WeatherCondition::Snow, FilterRule::Include, 0.5f}, false},
        {{WeatherCondition::Snow, FilterRule::Exclude, 0.5f}, true},
        {{WeatherCondition::Temperature, FilterRule::Include, 0, 30, 40}, true},
        {{WeatherCondition::Temperature, FilterRule::Include, 0, 31, 40}, false},
    };
    for (const auto& [rule, holds] : cases)
        EXPECT_EQ(town.spawner->IsInCurrentWeatherConditions({rule}, 0), holds)
            << static_cast<int>(rule.weatherCondition) << ' ' << static_cast<int>(rule.weatherRule);
}

TEST(SpawnerRules, TimeOfDayWindowsWrapPastMidnight)
{
    // A start later than the end wraps: 20 to 4 takes in 23.5 and 3 but not 12. The end itself
    // belongs to the window, as 4 and 18 show, and equal ends cover the whole day. The time 23.983
    // is 23:59, which an end of 23.99 still includes.
    const struct {
        float start, end, time;
        bool current;
    } cases[] = {
        {20, 4, 23.5f, true}, {20, 4, 3, true},           {20, 4, 12, false},   {20, 4, 4, true},
        {6, 6, 12, true},     {0, 23.99f, 23.983f, true}, {8, 18, 7.9f, false}, {8, 18, 18, true},
    };
    Town town;
    for (const auto& [start, end, time, current] : cases) {
        // Set directly, and no frame runs before the check, so the scene's clock has no chance to
        // overwrite it.
        town.spawner->CurrentTime = time;
        EXPECT_EQ(town.spawner->IsCurrentTimeOfDay({"Window", start, end}), current)
            << start << '-' << end << ' ' << time;
    }
}

TEST(SpawnerRules, TheClocksHourChoosesTheCurrentWindows)
{
    // Day and Night share their borders at 6 and 18, and Night wraps past midnight. Anytime is
    // current at both hours tested, so it appears in both expected lists, which follow the order
    // given here.
    const std::string database = R"(
type: EldrithSpawnerDatabase
timeOfDayData:
  - {timeOfDayName: Anytime, startTime: 0, endTime: 23.99}
  - {timeOfDayName: Day, startTime: 6, endTime: 18}
  - {timeOfDayName: Night, startTime: 18, endTime: 6}
spawnCategories: [{categoryName: Default, maxSpawns: 10}]
)";
    Town town("_delaySpawnsOnStart: 100000", "", database);
    const auto clock = town.scene.At<EldrithGameTime>("/Clock");
    const std::vector<std::string> day{"Anytime", "Day"};
    const std::vector<std::string> night{"Anytime", "Night"};
    EXPECT_EQ(town.spawner->CurrentTimeOfDay(), day);

    // The spawner keeps its own copy of the time and refreshes it at intervals. One second after
    // the change it still reports the day; after six seconds in all, the hour of 22 has arrived.
    clock->SetHour(22);
    town.scene.RunSeconds(1);
    EXPECT_EQ(town.spawner->CurrentTimeOfDay(), day) << "not before the next sync";
    town.scene.RunSeconds(5);
    EXPECT_EQ(town.spawner->CurrentTimeOfDay(), night);
    EXPECT_TRUE(town.spawner->IsInCurrentTimeOfDay("Night"));
    EXPECT_TRUE(town.spawner->IsInCurrentTimeOfDay(""));
    EXPECT_FALSE(town.spawner->IsInCurrentTimeOfDay("Day"));
}

}  // namespace
}  // namespace Quorvath
