/*
 * Checks the data the spawner works from: time windows, the database with its defaults and
 * proximity lists, keyed tables saved as two lists, the copying of spawn entries, and guids. The
 * tests call these objects directly and read them back without running a frame. The test scene
 * supplies the asset texts and collects the logged errors, which a test takes out and counts where
 * it provokes one.
 */
#include <regex>

#include "platform/content/library.h"
#include "spawner/data/i_eldrith_guid.h"
#include "spawner/data/spawner_database.h"
#include "spawner/data/spawner_herd.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(SpawnerTimeOfDay, WindowsHoldTheirEndsAndWrapPastMidnight)
{
    TestScene scene;
    // A start later than the end means a window across midnight, so 22 to 4 holds 23 and 3 but not
    // 12. Both ends belong to the window. Equal ends, as in 9 to 9, stand for the whole day and
    // not for a single moment.
    const struct {
        float start, end, time;
        bool contains;
    } cases[] = {
        {22, 4, 23, true}, {22, 4, 3, true},     {22, 4, 12, false}, {6, 18, 6, true},
        {6, 18, 18, true}, {6, 18, 5.5f, false}, {9, 9, 0, true},    {9, 9, 15.25f, true},
    };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    for (const auto& [start, end, time, contains] : cases)
        EXPECT_EQ((TimeOfDayData{"", start, end}.Contains(time)), contains) << start << '-' << end << " at " << time;

    const TimeOfDayData anytime{"Anytime", 0, TimeOfDayData::AllDayEndTime};
    // The last minute is 23 + 59 / 60, about 23.983, so the all-day end must not be lower than
    // that. The assertion stops at the first minute that fails instead of reporting up to 1440 of
    // them.
    for (int minute = 0; minute < 24 * 60; ++minute)
        ASSERT_TRUE(anytime.Contains(static_cast<float>(minute / 60) + static_cast<float>(minute % 60) / 60)) << minute;
    EXPECT_TRUE(anytime.IsAllDay());
    // The neutral culture writes 24 hours.
    EXPECT_EQ(anytime.GetRangeString(), "0:00 - 23:59");
    // 23.98 falls just short of 23:59, so this window does not pass for a whole day.
    EXPECT_FALSE((TimeOfDayData{"", 0, 23.98f}.IsAllDay()));
}

TEST(SpawnerDatabase, InitializeAddsTheTwoDefaultsOnceAndKeepsWhatIsThere)
{
    TestScene scene;
    const Ref<EldrithSpawnerDatabase> database = MakeAsset<EldrithSpawnerDatabase>();
    database->spawnCategories.push_back({"Animals", 7});
    database->timeOfDayData.push_back({"Night", 20, 5});
    database->Initialize();
    // The second call must find the defaults of the first and add nothing. Entries already there
    // keep their place at the front, with the defaults behind them.
    database->Initialize();
    ASSERT_EQ(database->spawnCategories.size(), 2u);
    EXPECT_EQ(database->spawnCategories[0].maxSpawns, 7);
    EXPECT_EQ(database->spawnCategories[1].categoryName, "Default");
    EXPECT_EQ(database->spawnCategories[1].maxSpawns, 50);
    ASSERT_EQ(database->timeOfDayData.size(), 2u);
    EXPECT_EQ(database->timeOfDayData[1].timeOfDayName, "Anytime");
    EXPECT_TRUE(database->timeOfDayData[1].IsAllDay());
}

TEST(SpawnerDatabase, KeepsProximitySpawnsUnderTheirEntrysGuidAndDropsAnEmptyList)
{
    TestScene scene;
    const Ref<EldrithSpawnerDatabase> database = MakeAsset<EldrithSpawnerDatabase>();
    ProximitySpawnData near;
    // The two entries differ in one field each, so the test can tell which one a removal has left.
    near.minRange = 2;
    ProximitySpawnData far;
    far.maxRange = 90;
    database->AddProximitySpawn("", near);
    database->AddProximitySpawn("wolf", near);
    database->AddProximitySpawn("wolf", far);
    // Three calls leave one key: the empty guid is ignored, and both entries for the wolf share a
    // list.
    EXPECT_EQ(database->proximitySpawns.size(), 1u);
    EXPECT_EQ(database->GetProximitySpawnsCount("wolf"), 2);
    EXPECT_EQ(database->GetProximitySpawns(""), nullptr);

    database->RemoveProximitySpawn("wolf", near);
    ASSERT_NE(database->GetProximitySpawns("wolf"), nullptr);
    EXPECT_EQ(database->GetProximitySpawns("wolf")->front().maxRange, 90);
    // Removing under an unknown guid does nothing. The removal after it takes the wolf's last
    // entry and the key with it, so a lookup gives null and not an empty list.
    database->RemoveProximitySpawn("deer", far);
    database->RemoveProximitySpawn("wolf", far);
    EXPECT_FALSE(database->proximitySpawns.ContainsKey("wolf"));
    EXPECT_EQ(database->GetProximitySpawnsCount("wolf"), 0);
    EXPECT_EQ(database->GetProximitySpawns("wolf"), nullptr);
}

TEST(SpawnerDatabase, AKeyedTableLoadsFromItsTwoListsAndStaysEmptyWhenTheyDiffer)
{
    TestScene scene;
    scene.Provide("assets/good", R"(
type: EldrithSpawnerDatabase
biomeSpawnData:
  - biomeName: Forest
    timeOfDaySpawns:
      keys: [Anytime, Night]
      values: [{spawnInfoData: [{probability: 30}]}, {}]
)");
    scene.Provide("assets/bad", R"(
type: EldrithSpawnerDatabase
proximitySpawns: {keys: [a, b, c], values: [{}, {}]}
)");
    const Ref<EldrithSpawnerDatabase> good = LoadAsset<EldrithSpawnerDatabase>("assets/good");
    const TimeOfDaySpawnsDictionary& spawns = good->biomeSpawnData.at(0).timeOfDaySpawns;
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns.Find("Anytime")->spawnInfoData.at(0).probability, 30);

    // Keys and values are paired by position. When the counts differ, not even the first two pairs
    // are kept, and the table comes up empty with one error.
    const Ref<EldrithSpawnerDatabase> bad = LoadAsset<EldrithSpawnerDatabase>("assets/bad");
    EXPECT_TRUE(bad->proximitySpawns.empty());
    EXPECT_EQ(scene.TakeErrors("there are 3 keys and 2 values after deserialization. Make sure that both key and value "
                               "types are serializable."),
              1);

    // A copy carries the entries, and saving flattens them back into the lists.
    const Ref<EldrithSpawnerDatabase> copy = CopyAsset(good);
    TimeOfDaySpawnsDictionary& copied = copy->biomeSpawnData.at(0).timeOfDaySpawns;
    EXPECT_EQ(copied.Find("Anytime")->spawnInfoData.at(0).probability, 30);
    // Changes the copy alone; the source must still hold both entries at the end, which shows that
    // the two share no table.
    copied.Remove("Night");
    copied.OnBeforeSerialize();
    EXPECT_EQ(copied.keys, std::vector<std::string>{"Anytime"});
    EXPECT_EQ(copied.values.size(), 1u);
    EXPECT_EQ(spawns.size(), 2u);
}

TEST(SpawnerDatabase, CleanupForgetsEntriesWhoseTemplateIsGone)
{
    TestScene scene;
    SerializableDictionary<Ref<Object>, int> counts;
    const Ref<Object> kept = Object::Create("Kept");
    const Ref<Object> gone = Object::Create("Gone");
    counts.Add(kept, 1);
    counts.Add(gone, 2);
    // A key that is already there is refused with an error, and its first value stays: 1, not 3.
    EXPECT_FALSE(counts.Add(kept, 3));
    EXPECT_EQ(scene.TakeErrors("An item with the same key has already been added"), 1);
    // Destroying the object does not take its entry out of the table; that is left to Cleanup.
    DestroyNow(gone);
    counts.Cleanup();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(*counts.Find(kept), 1);
}

TEST(SpawnerSpawnInfo, CopyFromTakesTheTemplatesOfTheSourcesKindAndCopiesFiltersAndNumbers)
{
    TestScene scene;
    SpawnInfoData source;
    // The source is a herd but also carries a stray prefab, to show that only the template
    // matching its kind is taken over.
    source.spawnType = EldrithSpawnerTypes::SpawnType::Herd;
    source.herd = MakeAsset<SpawnerHerd>();
    source.prefab = Object::Create("Stray");
    source.probability = 15;
    source.maxAltitude = 80;
    source.spawnCategory = "Birds";
    source.weatherRules.push_back({.minTemperature = -5, .maxTemperature = 12});
    source.questRules.push_back({"Find the dog", EldrithSpawnerTypes::FilterRule::Exclude});

    SpawnInfoData entry;
    entry.prefab = Object::Create("Old");
    entry.prefabVariants.push_back(entry.prefab);
    entry.textureRules.emplace_back();
    entry.spawnGuid = "mine";
    // With both switches on, the template and the filters are replaced and not merged: the old
    // prefab and its variants go, and the texture rule gives way to the source's empty list.
    entry.CopyFrom(source, true, true);

    EXPECT_EQ(entry.spawnType, EldrithSpawnerTypes::SpawnType::Herd);
    EXPECT_EQ(entry.herd, source.herd);
    EXPECT_FALSE(entry.prefab);
    EXPECT_TRUE(entry.prefabVariants.empty());
    EXPECT_TRUE(entry.textureRules.empty());
    EXPECT_EQ(entry.weatherRules, source.weatherRules);
    EXPECT_EQ(entry.questRules, source.questRules);
    EXPECT_EQ(entry.probability, 15);
    EXPECT_EQ(entry.maxAltitude, 80);
    // The category and the guid stay the entry's own, so "Birds" is not taken over.
    EXPECT_EQ(entry.spawnCategory, "Default");
    EXPECT_EQ(entry.spawnGuid, "mine");

    SpawnInfoData numbersOnly;
    numbersOnly.textureRules.emplace_back();
    // With both switches off, the kind and the filters stay as they were, while numbers such as
    // the probability are still copied.
    numbersOnly.CopyFrom(source, false, false);
    EXPECT_EQ(numbersOnly.spawnType, EldrithSpawnerTypes::SpawnType::Prefab);
    EXPECT_EQ(numbersOnly.textureRules.size(), 1u);
    EXPECT_EQ(numbersOnly.probability, 15);
}

TEST(SpawnerGuid, MakesAGuidOnlyWhereThereIsNone)
{
    TestScene scene;
    std::string guid;
    // Fills the string only when it is empty, which is why the second call below leaves the guid
    // as it is and references to it stay valid.
    IEldrithGuid::GenerateInto(guid);
    // The pattern asks for a random guid of version 4 in lower case: its third group starts with 4
    // and its fourth with 8, 9, a or b.
    EXPECT_TRUE(
        std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    const std::string first = guid;
    IEldrithGuid::GenerateInto(guid);
    EXPECT_EQ(guid, first);
    EXPECT_NE(IEldrithGuid::NewGuid(), IEldrithGuid::NewGuid());
}

}  // namespace
}  // namespace Quorvath
