/*
 * Runs the world spawner in a whole town for simulated seconds or minutes and checks how many
 * creatures stand where. Each test builds a Town, whose constructor has already run one frame,
 * changes the player, clock or spawner, runs more frames and then reads the live instances and the
 * total. DayAndNight supplies the lists where day and night matter, and other tests write their
 * own database. The chance pool is reached through static functions, so it is counted for the
 * spawner as a whole, and its held values must match what is alive.
 */
#include "platform/core/random.h"
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/world/town.h"

namespace Quorvath {
namespace {

/// A city whose lists spawn walkers by day and owls by night, each at the given probability and cap.
std::string DayAndNight(int probability, int cap, std::string_view extra = "")
{
    // The text passes through fmt, so each literal brace is doubled. Both lists reuse the numbered
    // arguments, and `extra` lands directly behind the cap, so it must begin with a comma when it
    // is not empty. Night runs from 18 over midnight to 6, which leaves no hour uncovered.
    return fmt::format(R"(
type: EldrithSpawnerDatabase
timeOfDayData:
  - {{timeOfDayName: Day, startTime: 6, endTime: 18}}
  - {{timeOfDayName: Night, startTime: 18, endTime: 6}}
spawnCategories: [{{categoryName: Default, maxSpawns: 10}}, {{categoryName: Animals, maxSpawns: 10}}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Day, Night]
      values:
        - spawnInfoData: [{{prefab: !asset templates/walker, probability: {0}, populationCap: {1}{2}}}]
        - spawnInfoData: [{{prefab: !asset templates/owl, spawnCategory: Animals, probability: {0}, populationCap: {1}{2}}}]
)",
                       probability, cap, extra);
}

float Horizontal(Vec3 from, Vec3 to)
{
    // Height is left out, so a walker on lower ground counts as no farther away: from (0, 0, 0) to
    // (3, 7, 4) is 5.
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

TEST(SpawnerWorldLoop, TheWorldFillsInRingsAroundThePlayerAndEmptiesBehindHim)
{
    // The delay of 1 replaces Town's default of 100000, under which the loop would not begin
    // within these runs.
    Town town("_delaySpawnsOnStart: 1, _clusterRange: 0", "", DayAndNight(100, 10));
    town.scene.RunSeconds(0.5);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0) << "the loop waits before its first tick";
    town.scene.RunSeconds(10);
    // Ten is both the walker's cap and the maximum of its category Default. The clock stands at
    // noon, so only the Day list counts.
    EXPECT_EQ(town.spawner->TotalSpawns(), 10);
    const Ref<Object> player = town.scene.At("/Player");
    for (const Ref<Object>& walker : town.Live(town.walker)) {
        EXPECT_GE(Horizontal(player->Position(), walker->Position()), 15 - 0.01f);
        EXPECT_LE(Horizontal(player->Position(), walker->Position()), 75 + 0.01f);
        // The ground box is 1 high and centred at y = -0.5, so its top lies at 0.
        EXPECT_NEAR(walker->Position().y, 0, 0.01f) << "placed on the ground";
    }
    EXPECT_TRUE(town.Live(town.owl).empty()) << "owls come out at night";

    // Live returns a copy, so this list still names the old walkers after the player has moved.
    const std::vector<Ref<Object>> left = town.Live(town.walker);
    player->SetPosition({500, 0, 0});
    town.scene.RunSeconds(20);
    // A walker from the old place may be reused near the new one, so being live is no mistake by
    // itself. It fails only when it is live and still more than 90 away, a margin beyond the outer
    // ring of 75.
    for (const Ref<Object>& walker : left)
        EXPECT_FALSE(town.spawner->IsLive(walker) && Horizontal(player->Position(), walker->Position()) > 90);
    EXPECT_EQ(town.spawner->TotalSpawns(), 10) << "and fills again where he is";
    for (const Ref<Object>& walker : town.Live(town.walker))
        EXPECT_LE(Horizontal(player->Position(), walker->Position()), 75 + 0.01f);
}

TEST(SpawnerWorldLoop, In2DTheRingsLieInTheXYPlane)
{
    Town town("_delaySpawnsOnStart: 1, _clusterRange: 0, _spawnMode: SpawnIn2D, _spawnAxes: XZ", "",
              DayAndNight(100, 10));
    // A depth other than 0 tells the player's plane from the world's origin. He moves before the
    // delay of 1 has passed, so no walker is placed around his old position.
    town.scene.At("/Player")->SetPosition({0, 0, 40});
    town.scene.RunSeconds(8);
    // This stops the test on a wrong count, since the loop below would pass on an empty list.
    ASSERT_EQ(town.Live(town.walker).size(), 10u);
    for (const Ref<Object>& walker : town.Live(town.walker)) {
        const Vec3 position = walker->Position();
        EXPECT_EQ(position.z, 40);
        // The player is at x = 0 and y = 0, so the length of the walker's own x and y is its
        // distance from him.
        EXPECT_GE(glm::length(Vec2(position.x, position.y)), 15 - 0.01f);
        EXPECT_LE(glm::length(Vec2(position.x, position.y)), 75 + 0.01f);
    }
}

TEST(SpawnerWorldLoop, TheHourChoosesTheListsThatSpawn)
{
    Town town("_delaySpawnsOnStart: 1, _clusterRange: 0", "", DayAndNight(100, 10));
    town.scene.RunSeconds(8);
    EXPECT_EQ(town.Live(town.walker).size(), 10u);

    // Hour 22 falls into Night, which begins at 18. Owls count against Animals, so walkers that
    // have not left yet take none of their ten places.
    town.scene.At<EldrithGameTime>("/Clock")->SetHour(22);
    town.scene.RunSeconds(30);
    EXPECT_EQ(town.Live(town.owl).size(), 10u);
    EXPECT_TRUE(town.Live(town.walker).empty()) << "the day's walkers leave at their next check";
}

TEST(SpawnerWorldLoop, EachListOfABiomeIsTriedWhenTwoShareItsName)
{
    // The two entries differ only in their template and category. With a maximum of 10 in each
    // category neither can crowd out the other, so a spawner that stopped at the first match would
    // leave one of them at 0.
    const std::string database = R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Day, startTime: 6, endTime: 18}]
spawnCategories: [{categoryName: Default, maxSpawns: 10}, {categoryName: Animals, maxSpawns: 10}]
biomeSpawnData:
  - {biomeName: City, timeOfDaySpawns: {keys: [Day], values: [{spawnInfoData: [{prefab: !asset templates/walker, probability: 100, populationCap: 10}]}]}}
  - {biomeName: City, timeOfDaySpawns: {keys: [Day], values: [{spawnInfoData: [{prefab: !asset templates/owl, spawnCategory: Animals, probability: 100, populationCap: 10}]}]}}
)";
    Town town("_delaySpawnsOnStart: 1, _clusterRange: 0", "", database);
    town.scene.RunSeconds(8);
    EXPECT_EQ(town.Live(town.walker).size(), 10u);
    EXPECT_EQ(town.Live(town.owl).size(), 10u);
}

TEST(SpawnerWorldLoop, NothingSpawnsWhilePausedDisabledOrWithoutAPlayer)
{
    const struct {
        const char* what;
        std::function<void(Town&)> stop;
    } cases[] = {
        {"paused", [](Town& town) { town.spawner->Paused = true; }},
        {"biome spawns off", [](Town& town) { town.spawner->_disableBiomeSpawns = true; }},
        {"no player", [](Town& town) { town.spawner->SetPlayerTransform(nullptr); }},
        {"building the navigation mesh", [](Town& town) { town.spawner->_generateNavMesh = true; }},
    };
    for (const auto& [what, stop] : cases) {
        // Each case gets a fresh town and is stopped within the delay, before anything can spawn.
        Town town("_delaySpawnsOnStart: 1, _clusterRange: 0", "", DayAndNight(100, 10));
        stop(town);
        town.scene.RunSeconds(5);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0) << what;
        // A loop that is held back must not keep a chance value either, or the pool would run
        // short later.
        EXPECT_EQ(Town::Chances().HeldCount(), 0u) << what;
    }

    {
        // A player who goes while the loop waits for its next tick idles it, and it spawns again once he is back.
        Town town("_delaySpawnsOnStart: 1, _clusterRange: 0, _spawnRate: 1", "", DayAndNight(100, 10));
        const Ref<Object> player = town.scene.At("/Player");
        town.scene.RunSeconds(1.5);
        town.spawner->SetPlayerTransform(nullptr);
        town.scene.RunSeconds(3);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0);
        // The same object is handed back; it stayed in the scene while the spawner had no player.
        town.spawner->SetPlayerTransform(player);
        town.scene.RunSeconds(3);
        EXPECT_GT(town.spawner->TotalSpawns(), 0);
    }

    // Without a clock the spawner logs an error, which Town takes so that it does not fail the
    // test. The time of day is then an empty string.
    Town clockless({.spawnerFields = "_delaySpawnsOnStart: 1, _clusterRange: 0", .clock = false});
    clockless.scene.RunSeconds(5);
    EXPECT_EQ(clockless.spawner->TotalSpawns(), 0);
    EXPECT_TRUE(clockless.spawner->CurrentTimeOfDay().empty());
    EXPECT_EQ(clockless.spawner->RandomCurrentTimeOfDay(), "");
}

TEST(SpawnerWorldLoop, AHerdPlacesFewerMembersThanItsMaximum)
{
    const std::string database = R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Anytime, startTime: 0, endTime: 23.99}]
spawnCategories: [{categoryName: Default, maxSpawns: 50}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Anytime]
      values: [{spawnInfoData: [{spawnType: Herd, herd: !asset assets/pack, probability: 100}]}]
)";
    // Town provides the further assets before it loads the scene, so the database can refer to the
    // pack by its path.
    Town town({.spawnerFields = "_delaySpawnsOnStart: 1, _clusterRange: 0, _spawnRate: 1",
               .database = database,
               .provided = {{"assets/pack", R"(
type: SpawnerHerd
minPopulation: 3
maxPopulation: 6
spawnRadius: 5
herdPrefabs: [{prefab: !asset templates/walker, probability: 100, populationCap: 50}]
)"}}});
    town.scene.RunSeconds(12);
    ASSERT_FALSE(town.spawner->Herds().empty());
    for (const auto& [herdID, herd] : town.spawner->Herds()) {
        EXPECT_GE(herd.herdSpawns.size(), 3u) << herdID;
        // The maximum of 6 is itself never reached: with a minimum of 3 a herd has 3, 4 or 5
        // members.
        EXPECT_LE(herd.herdSpawns.size(), 5u) << herdID;
    }
    // The members share their herd's value, so two herds of 3 and 5 walkers hold two values, not
    // eight.
    EXPECT_EQ(Town::Chances().HeldCount(), town.spawner->Herds().size()) << "one value a herd";
}

TEST(SpawnerWorldLoop, ThePopulationHoldsOverAnHourOfWandering)
{
    const std::string database = R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Anytime, startTime: 0, endTime: 23.99}]
spawnCategories: [{categoryName: Default, maxSpawns: 10}, {categoryName: Animals, maxSpawns: 10}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Anytime]
      values:
        - spawnInfoData:
            - {prefab: !asset templates/walker, probability: 70, populationCap: 10}
            - {prefab: !asset templates/owl, spawnCategory: Animals, probability: 70, populationCap: 10}
)";
    Town town("_delaySpawnsOnStart: 1", "", database);
    town.scene.At<EldrithGameTime>("/Clock")->SetDayLength(100000);
    const Ref<Object> player = town.scene.At("/Player");
    town.scene.RunSeconds(120);
    // Two categories of at most 10 each allow 20 in all, and the total after two minutes is the
    // measure for the hour that follows.
    const int settled = town.spawner->TotalSpawns();
    EXPECT_GE(settled, 10);

    constexpr int Minutes = 60;
    int lowest = settled;
    for (int minute = 0; minute < Minutes; ++minute) {
        // He walks a wide circle, so the city behind him empties and the city ahead fills.
        const float angle = Radians(6.0f * static_cast<float>(minute));
        // Sixty steps of 6 degrees make one full turn at a radius of 300. At minute 15 the angle
        // is 90 degrees and he stands at about (0, 0, 300); each step along the circle moves him
        // about 31.
        player->SetPosition({300 * std::cos(angle), 0, 300 * std::sin(angle)});
        town.scene.RunSeconds(60);
        lowest = std::min(lowest, town.spawner->TotalSpawns());
        // Each live spawn holds exactly one value. One that is not given back at a despawn would
        // make the held count exceed the total.
        ASSERT_EQ(Town::Chances().HeldCount(), static_cast<std::uint32_t>(town.spawner->TotalSpawns())) << minute;
        // Values only move between free and held, so a lost one would make the sum 19.
        ASSERT_EQ(Town::Chances().FreeCount() + Town::Chances().HeldCount(), 20u) << minute;
    }
    // The division is between integers and rounds down: from 19 settled spawns the total may fall
    // to 14, from 10 to 7.
    EXPECT_GE(lowest, settled * 3 / 4) << "settled at " << settled;
}

}  // namespace
}  // namespace Quorvath
