#include "platform/reflect/reflect.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/object_pool.h"
#include "spawner/spawned/spawnable.h"
#include "spawner/world/spawn_validator.h"
#include "spawner/world/town.h"

namespace Quorvath {
namespace {

using FilterRule = EldrithSpawnerTypes::FilterRule;
using Season = EldrithSpawnerTypes::Season;
using SpawnValidationFailure = EldrithSpawnerTypes::SpawnValidationFailure;

/// The chance values must always add up: every value is either free or held by exactly one live spawn or herd.
void ExpectChancesInBalance(const Town& town, std::uint32_t held)
{
    EXPECT_EQ(Town::Chances().HeldCount(), held);
    EXPECT_EQ(Town::Chances().FreeCount() + Town::Chances().HeldCount(),
              static_cast<std::uint32_t>(town.spawner->MaxSpawns()));
}

TEST(SpawnerWorld, StartsEmptyWithAChanceValueForEverySpawnItsCategoriesAllow)
{
    Town town;
    EXPECT_EQ(town.spawner->MaxSpawns(), 15);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
    EXPECT_EQ(Town::Chances().FreeCount(), 15u);
    EXPECT_EQ(town.spawner->PlayerTransform(), town.scene.At("/Player"));
    EXPECT_EQ(
        town.pools->ObjectPools().Find(town.walker) ? (*town.pools->ObjectPools().Find(town.walker))->PoolCount() : -1,
        10);
}

TEST(SpawnerWorld, ASecondSpawnerStandsAside)
{
    Town town;
    const Ref<EldrithSpawner> second = town.scene.Add<EldrithSpawner>();
    town.scene.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(EldrithSpawner::Instance, town.spawner);
}

TEST(SpawnerWorld, OperationsThatNothingCallsCanBeCalledByName)
{
    const struct {
        const char* type;
        const char* operation;
        std::size_t arguments;
    } cases[] = {
        {"EldrithSpawner", "Angle", 3},
        {"EldrithSpawner", "FetchNavMeshLink", 0},
        {"EldrithSpawner", "ReleaseNavMeshLink", 1},
        {"EldrithSpawner", "GetTerrainYPos", 1},
        {"EldrithSpawner", "GetTerrainYPos", 3},
        {"EldrithSpawner", "UpdateSpawnAreas", 1},
        {"EldrithSpawner", "Spawn", 4},
        {"PoolManager_Eldrith", "AddPoolItem", 5},
        {"PoolManager_Eldrith", "ClearPoolItems", 2},
        {"ObjectPool", "Fetch", 0},
        {"EldrithGlobal", "Spawn", 4},
        {"BiomeTerrain", "ElevationRange", 0},
        {"EldrithSpawnerDatabase", "RemoveProximitySpawn", 2},
    };
    Town town;
    for (const auto& [type, operation, arguments] : cases) {
        const Reflect::Type* found = Reflect::FindType(type);
        ASSERT_TRUE(found) << type;
        EXPECT_TRUE(found->FindOperation(operation, arguments)) << type << '.' << operation;
    }

    // A rise of 1 over a distance of 1 is a slope of 45 degrees.
    std::vector<Reflect::Value> points;
    for (const Vec3& point : {Vec3(0, 3, 0), Vec3(0, 2, 0)})
        *static_cast<Vec3*>(points.emplace_back(Reflect::TypeOf<Vec3>()).Address()) = point;
    *static_cast<float*>(points.emplace_back(Reflect::TypeOf<float>()).Address()) = 1;
    float angle = 0;
    Reflect::Call(*Reflect::TypeOf<EldrithSpawner>().FindOperation("Angle", 3), *town.spawner, points, &angle);
    EXPECT_NEAR(angle, 45, 1e-4f);
}

TEST(SpawnerWorld, SpawnCountsTheInstanceAndWritesItsContext)
{
    Town town;
    SpawnData request = Town::Request(town.walker, {20, 3, 5}, Town::TakeChance());
    request.spawnCategory = "";
    request.timeOfDay = "Dawn";
    const Ref<Object> instance = town.spawner->Spawn(request, false, true, true);
    ASSERT_TRUE(instance);

    EXPECT_TRUE(IsNear(instance->Position(), {20, 0, 5}));
    EXPECT_EQ(town.spawner->TotalSpawns(), 1);
    EXPECT_EQ(town.spawner->GetTotalSpawns("Default"), 1);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);
    const Ref<Spawnable> spawnable = instance->Get<Spawnable>();
    EXPECT_EQ(spawnable->GetSpawnPrefab(), town.walker);
    EXPECT_EQ(spawnable->GetSpawnCategory(), "Default");
    EXPECT_EQ(spawnable->GetTimeOfDaySpawned(), "Dawn");
    EXPECT_EQ(spawnable->GetRandomChance(), request.randomChance);
    ExpectChancesInBalance(town, 1);
}

TEST(SpawnerWorld, CapsRefuseOnlyAtTheirLimits)
{
    Town town;
    town.spawner->_maxSpawns = 2;
    ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));
    ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));

    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));
    SpawnData uncounted = Town::Request(town.walker);
    uncounted.ignoreTotalSpawns = true;
    EXPECT_TRUE(town.spawner->Spawn(uncounted, false, true, true));
    EXPECT_EQ(town.spawner->TotalSpawns(), 2);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 3);

    town.spawner->_maxSpawns = 15;
    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Birds"), false, true, true));
    for (int spawned = 0; spawned < 5; ++spawned)
        ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Animals"), false, true, true));
    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Animals"), false, true, true));
    EXPECT_EQ(town.scene.CountLogged("Cannot spawn item in category Animals, total = 5, max = 5"), 1);
}

TEST(SpawnerWorld, EveryRefusalHandsTheChanceValueBackOnce)
{
    Town town;
    town.spawner->_maxSpawns = 15;
    const struct {
        const char* what;
        std::function<bool(Town&, std::uint32_t)> spawn;
    } cases[] = {
        {"a full category",
         [](Town& t, std::uint32_t chance) {
             t.spawner->IncTotalSpawns("Animals");
             for (int count = 1; count < 5; ++count)
                 t.spawner->IncTotalSpawns("Animals");
             const bool placed =
                 static_cast<bool>(t.spawner->Spawn(Town::Request(t.walker, {}, chance, "Animals"), false, true, true));
             for (int count = 0; count < 5; ++count)
                 t.spawner->DecTotalSpawns("Animals");
             return placed;
         }},
        {"the global cap",
         [](Town& t, std::uint32_t chance) {
             t.spawner->_maxSpawns = 0;
             const bool placed =
                 static_cast<bool>(t.spawner->Spawn(Town::Request(t.walker, {}, chance), false, true, true));
             t.spawner->_maxSpawns = 15;
             return placed;
         }},
        {"no navigation mesh after its retries",
         [](Town& t, std::uint32_t chance) {
             return static_cast<bool>(t.spawner->Spawn(Town::Request(t.sleeper, {}, chance), false, true, true));
         }},
        {"no spawnable on the instance",
         [](Town& t, std::uint32_t chance) {
             return static_cast<bool>(t.spawner->Spawn(Town::Request(t.statue, {}, chance), false, true, true));
         }},
        {"a disabled entry",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             entry.disable = true;
             return t.Validate(entry);
         }},
        {"an entry without a template",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(nullptr, chance);
             return t.Validate(entry);
         }},
        {"a texture rule with no terrain",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             entry.textureRules.push_back({});
             return t.Validate(entry);
         }},
        {"a population at its cap",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             entry.populationCap = 0;
             t.spawner->PopulationAdd(t.walker);
             const bool placed = t.Validate(entry);
             t.spawner->PopulationSubtract(t.walker);
             return placed;
         }},
    };
    for (const auto& [what, spawn] : cases) {
        const std::uint32_t chance = Town::TakeChance();
        EXPECT_FALSE(spawn(town, chance)) << what;
        ExpectChancesInBalance(town, 0);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0) << what;
        EXPECT_EQ(town.spawner->GetPopulation(town.statue), 0) << what;
    }
    EXPECT_EQ(town.scene.CountLogged("Retrying nearby position."), 0) << "written only in debug mode";
    const Ref<ObjectPool> statues = *town.pools->ObjectPools().Find(town.statue);
    EXPECT_EQ(statues->PoolCount(), 10) << "an instance without a spawnable goes back to its pool";
}

TEST(SpawnerWorld, DespawnUncountsALiveInstanceOnceAndRefusesAnythingElse)
{
    Town town;
    const Ref<ObjectPool> walkers = *town.pools->ObjectPools().Find(town.walker);
    const Ref<Object> counted =
        town.spawner->Spawn(Town::Request(town.walker, {}, Town::TakeChance()), false, true, true);
    SpawnData uncountedRequest = Town::Request(town.walker);
    uncountedRequest.ignoreTotalSpawns = true;
    const Ref<Object> uncounted = town.spawner->Spawn(uncountedRequest, false, true, true);
    ASSERT_TRUE(counted && uncounted);

    town.spawner->Despawn(uncounted);
    EXPECT_EQ(town.spawner->TotalSpawns(), 1) << "an uncounted instance uncounts nothing";
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);

    town.spawner->Despawn(counted);
    const int freeInstances = walkers->PoolCount();
    EXPECT_EQ(freeInstances, 10);
    for (const Ref<Object>& twice : {counted, uncounted}) {
        town.spawner->Despawn(twice);
        EXPECT_EQ(town.scene.TakeErrors("PoolManager could not despawn Walker because it is already back in its pool."),
                  1);
        EXPECT_EQ(walkers->PoolCount(), freeInstances);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0);
        EXPECT_EQ(town.spawner->GetTotalSpawns("Default"), 0);
        EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
        ExpectChancesInBalance(town, 0);
    }

    const Ref<Object> placedByHand = Instantiate(town.walker);
    town.spawner->Despawn(placedByHand);
    EXPECT_EQ(town.scene.TakeErrors("PoolManager could not despawn Walker because it was not spawned through"), 1);
    EXPECT_TRUE(placedByHand->IsActive());
    const Ref<ObjectPool> statues = *town.pools->ObjectPools().Find(town.statue);
    town.spawner->Despawn(town.pools->Spawn(town.statue, {}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1)));
    EXPECT_EQ(statues->PoolCount(), 10) << "a pooled instance without a spawnable goes back to its pool";
    town.spawner->Despawn(town.scene.At("/Ground"));
    town.spawner->Despawn(nullptr);
    EXPECT_TRUE(town.scene.At("/Ground")->IsActive());
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
}

TEST(SpawnerWorld, CountsAreNeverNegativeForACategoryNeverCounted)
{
    Town town;
    town.spawner->DecTotalSpawns("Birds");
    EXPECT_EQ(town.spawner->GetTotalSpawns("Birds"), 0);
    town.spawner->PopulationSubtract(town.walker);
    town.spawner->PopulationSubtract(nullptr);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
}

TEST(SpawnerWorld, AHerdHoldsOneValueAndGivesItBackWithItsLastMember)
{
    Town town;
    const std::uint32_t herdChance = Town::TakeChance();
    const std::uint32_t herdID = town.spawner->AddHerd(herdChance);
    EXPECT_EQ(herdID, 1u);

    // A member's own number is a plain roll; here it happens to equal a value that another spawn holds.
    const std::uint32_t held = Town::TakeChance();
    SpawnData member = Town::Request(town.walker, {}, held);
    member.herdID = herdID;
    const Ref<Object> first = town.spawner->Spawn(member, false, true, true);
    const Ref<Object> second = town.spawner->Spawn(member, false, true, true);
    member.spawnCategory = "Birds";
    EXPECT_FALSE(town.spawner->Spawn(member, false, true, true));
    ASSERT_TRUE(first && second);
    ExpectChancesInBalance(town, 2);

    town.spawner->Despawn(first);
    ExpectChancesInBalance(town, 2);
    town.spawner->Despawn(second);
    ExpectChancesInBalance(town, 1);
    EXPECT_TRUE(Town::Chances().IsHeld(held));
    EXPECT_EQ(town.spawner->AddHerd(Town::TakeChance()), 1u);

    town.spawner->CloseHerd(1);
    town.spawner->CloseHerd(1);
    ExpectChancesInBalance(town, 1);
    EXPECT_EQ(town.spawner->AddHerd(0), 1u) << "a herd with no member placed frees its ID";
    EXPECT_EQ(town.spawner->AddHerd(0), 2u);
}

TEST(SpawnerWorld, ADirectSpawnIsCountedOnceWhilePlaceholdersStandInForTheRest)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    const Ref<Object> boss = town.spawner->Spawn(Town::Request(town.walker), false, true, true);
    ASSERT_TRUE(boss);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);

    const Ref<Object> standIn = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(standIn);
    const Ref<SpawnPlaceholder> placeholder = standIn->Get<SpawnPlaceholder>();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 2);
    EXPECT_EQ(town.spawner->TotalSpawns(), 1);

    placeholder->SpawnInstance();
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 2);
    EXPECT_EQ(town.spawner->TotalSpawns(), 2);
    EXPECT_FALSE(standIn->IsActive());
    ExpectChancesInBalance(town, 1);

    town.spawner->Despawn(boss);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);
}

TEST(SpawnerWorld, APlaceholderWaitsWhileThereIsNoPlayer)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    const Ref<Object> player = town.spawner->PlayerTransform();
    const Ref<Object> standIn = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(standIn);
    town.spawner->SetPlayerTransform({});
    town.scene.RunSeconds(3);
    EXPECT_TRUE(standIn->IsActive());
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);

    // Back, and far away: it is dropped.
    player->SetPosition({1000, 0, 0});
    town.spawner->SetPlayerTransform(player);
    town.scene.RunSeconds(1.5);
    EXPECT_FALSE(standIn->IsActive());
    ExpectChancesInBalance(town, 0);
}

TEST(SpawnerWorld, APlaceholderThatNeverSpawnsGivesBackWhatItHeld)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);

    const Ref<Object> dropped = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(dropped);
    ExpectChancesInBalance(town, 1);
    town.spawner->ReleasePlaceholder(dropped->Get<SpawnPlaceholder>());
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
    ExpectChancesInBalance(town, 0);

    // Refused when it turns: the category is full.
    const Ref<Object> refused =
        town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance(), "Birds"));
    ASSERT_TRUE(refused);
    refused->Get<SpawnPlaceholder>()->SpawnInstance();
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
    ExpectChancesInBalance(town, 0);
}

}  // namespace

/// Lets any entry spawn at any height.
class HeightBlindValidator : public SpawnValidator {
public:
    bool PostValidateSpawn(const SpawnInfoData& /*entry*/, EldrithSpawnerTypes::SpawnValidationFailure reason) override
    {
        return reason == EldrithSpawnerTypes::SpawnValidationFailure::Elevation;
    }
};

REFLECT(HeightBlindValidator, BASE(SpawnValidator));

namespace {

TEST(SpawnerRules, EachRuleRefusesWithItsReason)
{
    Reflect::Types<HeightBlindValidator>::Register();
    Town town;
    town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
    const Ref<Object> near = town.spawner->Spawn(Town::Request(town.walker, {30, 0, 14}), false, true, true);
    ASSERT_TRUE(near);

    const struct {
        const char* text;
        std::function<void(SpawnInfoData&)> shape;
        Vec3 position;
    } cases[] = {
        {"elevation out of range.", [](SpawnInfoData&) {}, {20, 2000, 0}},
        {"proximity of Walker",
         [&](SpawnInfoData& entry) {
             entry.proximityRules.push_back({town.walker, FilterRule::Exclude, 15});
         },
         {30, 0, 0}},
        {"proximity of Walker",
         [&](SpawnInfoData& entry) {
             entry.proximityRules.push_back({town.walker, FilterRule::Include, 13});
         },
         {30, 0, 0}},
        {"failed on include season = Summer",
         [](SpawnInfoData& entry) {
             entry.seasonRules.push_back({Season::Summer, FilterRule::Include});
             entry.seasonRules.push_back({Season::Fall, FilterRule::Include});
         },
         {20, 0, 0}},
    };
    for (const auto& [text, shape, position] : cases) {
        SpawnInfoData entry = Town::Entry(town.walker);
        shape(entry);
        EXPECT_FALSE(town.Validate(entry, position)) << text;
        EXPECT_GE(town.scene.CountLogged(fmt::format("Failed to spawn Walker {}", text)), 1) << text;
    }

    SpawnInfoData passes = Town::Entry(town.walker);
    passes.proximityRules.push_back({town.walker, FilterRule::Exclude, 15});
    EXPECT_TRUE(town.Validate(passes, {30, 0, -2})) << "16 away";

    town.spawner->_spawnValidator = town.scene.Add<HeightBlindValidator>();
    SpawnInfoData high = Town::Entry(town.walker);
    EXPECT_TRUE(town.Validate(high, {20, 2000, 0}));
    high.proximityRules.push_back({town.walker, FilterRule::Include, 1});
    EXPECT_FALSE(town.Validate(high, {20, 2000, 0})) << "the other rules still apply";
}

TEST(SpawnerRules, TextureRulesReadTheTerrainUnderThePoint)
{
    const struct {
        float weight;
        EldrithSpawnerTypes::FilterRule rule;
        bool holds;
    } cases[] = {
        {0.7f, FilterRule::Include, true},  {0.3f, FilterRule::Include, false}, {0.5f, FilterRule::Include, true},
        {0.7f, FilterRule::Exclude, false}, {0.5f, FilterRule::Exclude, true},
    };
    for (const auto& [weight, rule, holds] : cases) {
        Town town({.objects = "- {name: Field, components: {Terrain: {data: !asset assets/field}}}",
                   .provided = {{"assets/field", fmt::format(R"(
type: TerrainData
size: [100, 100]
layers: [{{name: Grass}}, {{name: Sand}}, {{name: Mud, patches: [{{center: [50, 50], size: [200, 200], strength: {}}}]}}]
)",
                                                             weight)}}});
        town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
        SpawnInfoData entry = Town::Entry(town.walker);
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
    Town town("_delaySpawnsOnStart: 100000",
              "- {name: Roof, position: [200, 9.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}");
    town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
    for (int flight = 0; flight < 20; ++flight) {
        SpawnData bird = Town::Request(town.walker, {200, 0, 0});
        bird.spawnInAir = true;
        bird.minAltitude = 5;
        bird.maxAltitude = 8;
        const Ref<Object> placed = town.spawner->Spawn(bird, false, true, true);
        ASSERT_TRUE(placed);
        EXPECT_GE(placed->Position().y, 15 - 0.001f);
        EXPECT_LE(placed->Position().y, 19 + 0.001f);
        town.spawner->Despawn(placed);
    }

    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.sleeper), false, true, true));
    EXPECT_EQ(town.scene.CountLogged("Retrying nearby position."), 3);
    EXPECT_EQ(town.scene.CountLogged("Failed to spawn Sleeper invalid navmesh position."), 1);

    SpawnData asGiven = Town::Request(town.sleeper, {20, 7, 0});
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
    const struct {
        float start, end, time;
        bool current;
    } cases[] = {
        {20, 4, 23.5f, true}, {20, 4, 3, true},           {20, 4, 12, false},   {20, 4, 4, true},
        {6, 6, 12, true},     {0, 23.99f, 23.983f, true}, {8, 18, 7.9f, false}, {8, 18, 18, true},
    };
    Town town;
    for (const auto& [start, end, time, current] : cases) {
        town.spawner->CurrentTime = time;
        EXPECT_EQ(town.spawner->IsCurrentTimeOfDay({"Window", start, end}), current)
            << start << '-' << end << ' ' << time;
    }
}

TEST(SpawnerRules, TheClocksHourChoosesTheCurrentWindows)
{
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
