/*
 * Checks that quests hear about destroyed templates. Quests register with a manager, items report
 * their template to it when they are despawned or destroyed, and the manager calls UpdateQuest for
 * each active quest with an entry that holds the template. LedgerQuestManager records those calls
 * instead of counting progress, and FlagQuest is a quest switched by a plain flag, so the tests
 * can compare the recorded calls with what a small scene text should produce.
 */
#include "platform/content/library.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/data/spawn_data.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/quests/base_quest.h"
#include "spawner/quests/eldrith_quest_item.h"
#include "support/test_scene.h"

namespace Quorvath {

/// A quest system that writes down each template it is told to count.
class LedgerQuestManager : public BaseQuestManager {
public:
    // One recorded call; the quest's name is copied as text, so the record can be compared without
    // the quest.
    struct Update {
        std::string quest;
        Ref<Object> template_;
    };

    std::vector<Update> updates;
    std::vector<std::string> active;

    void ActivateQuest(const std::string& questName) override { active.push_back(questName); }
    // Erases every equal name, so a quest activated twice is gone after one call.
    void DeactivateQuest(const std::string& questName) override { std::erase(active, questName); }
    void UpdateQuest(const Ref<IEldrithQuest>& quest, const Ref<Object>& template_) override
    {
        updates.push_back({quest->GetQuestName(), template_});
    }
    bool IsQuestActive(const std::string& questName) override
    {
        return std::find(active.begin(), active.end(), questName) != active.end();
    }
};

/// A quest that runs while its flag is set.
class FlagQuest : public BaseQuest {
public:
    std::string questName;
    // A public field, so that a scene text can start the quest as active.
    bool active = false;

    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    bool IsActive() override { return active; }
    std::string GetQuestName() override { return questName; }
};

REFLECT(LedgerQuestManager, BASE(BaseQuestManager));
// The listed fields can be set by name in the scene texts below; _questEntries comes from the base
// quest.
REFLECT(FlagQuest, BASE(BaseQuest), FIELDS(questName, active));

namespace {

class QuestScene : public TestScene {
public:
    QuestScene()
    {
        // Has to come before Load, because the scene texts name both types as components.
        Reflect::Types<LedgerQuestManager, FlagQuest>::Register();
        Provide("templates/deer", "{name: Deer}");
        Provide("templates/wolf", "{name: Wolf}");
    }

    // Relies on the scene text calling the manager's object Quests.
    Ref<LedgerQuestManager> Manager() { return At<LedgerQuestManager>("/Quests"); }
    static Ref<Object> Template(std::string_view path) { return LoadAsset<Object>(path); }
};

std::vector<std::string> QuestNames(const std::vector<LedgerQuestManager::Update>& updates)
{
    std::vector<std::string> names;
    for (const auto& update : updates)
        names.push_back(update.quest);
    return names;
}

TEST(SpawnerQuests, AQuestIsListedOnceAndOnlyWhileEnabled)
{
    QuestScene scene;
    scene.Load(R"(
- name: Quests
  components: {LedgerQuestManager: {}}
- name: Hunt
  components: {FlagQuest: {questName: Hunt}}
)");
    auto manager = scene.Manager();
    auto hunt = scene.At<FlagQuest>("/Hunt");
    // Nobody handed the manager to the quest: it found the one in the scene and registered by
    // itself.
    EXPECT_EQ(hunt->_questManager, Ref<BaseQuestManager>(manager));
    EXPECT_EQ(manager->Quests().size(), 1u);

    hunt->SetEnabled(false);
    EXPECT_TRUE(manager->Quests().empty());
    hunt->SetEnabled(true);
    // Enabling has registered the quest already, so this second registration must not add it
    // again.
    manager->RegisterQuest(hunt.Get());
    EXPECT_EQ(manager->Quests().size(), 1u);
    manager->UnregisterQuest(hunt.Get());
    // Removing a quest that is no longer listed does nothing.
    manager->UnregisterQuest(hunt.Get());
    EXPECT_TRUE(manager->Quests().empty());
}

TEST(SpawnerQuests, ADestroyedTemplateIsCountedByEachActiveQuestThatHoldsIt)
{
    QuestScene scene;
    // Later holds the deer but is not active, and Feast holds both templates in its second entry
    // behind an empty first one, so a search that stopped at the first entry would miss it.
    scene.Load(R"(
- name: Quests
  components: {LedgerQuestManager: {}}
- components: {FlagQuest: {questName: Deer Hunt, active: true, _questEntries: [{questEntryItems: [{prefab: !asset templates/deer}]}]}}
- components: {FlagQuest: {questName: Wolf Hunt, active: true, _questEntries: [{questEntryItems: [{prefab: !asset templates/wolf}]}]}}
- components: {FlagQuest: {questName: Later, _questEntries: [{questEntryItems: [{prefab: !asset templates/deer}]}]}}
- components: {FlagQuest: {questName: Feast, active: true, _questEntries: [{}, {questEntryItems: [{prefab: !asset templates/wolf}, {prefab: !asset templates/deer}]}]}}
)");
    auto manager = scene.Manager();
    manager->OnPrefabDestroy(scene.Template("templates/deer"));
    // Deer Hunt and Feast match, in the order in which they stand in the scene. Wolf Hunt lacks
    // the template and Later is inactive.
    EXPECT_EQ(QuestNames(manager->updates), (std::vector<std::string>{"Deer Hunt", "Feast"}));
    EXPECT_EQ(manager->updates[0].template_, scene.Template("templates/deer"));

    // Cleared so that the next comparison sees the wolf's calls alone.
    manager->updates.clear();
    manager->OnPrefabDestroy(scene.Template("templates/wolf"));
    EXPECT_EQ(QuestNames(manager->updates), (std::vector<std::string>{"Wolf Hunt", "Feast"}));
}

TEST(SpawnerQuests, EntriesAreListedOnceForEachItemThatHoldsTheTemplate)
{
    QuestScene scene;
    scene.Load(R"(
- name: Hunt
  components:
    FlagQuest:
      _questEntries:
        - {questEntryName: Pair, questEntryItems: [{prefab: !asset templates/deer}, {prefab: !asset templates/deer}]}
        - {questEntryName: Pack, questEntryItems: [{prefab: !asset templates/wolf}]}
        - {questEntryName: Mixed, questEntryItems: [{prefab: !asset templates/wolf}, {prefab: !asset templates/deer}]}
)");
    auto hunt = scene.At<FlagQuest>("/Hunt");
    // The scene has no manager, and the quest must still answer questions about its own entries.
    EXPECT_FALSE(hunt->_questManager);
    std::vector<std::string> names;
    // An entry is added once for each matching item: Pair holds the deer twice and comes twice,
    // Mixed comes once, and Pack, with just a wolf, is left out.
    for (const QuestEntryData& entry : hunt->GetQuestEntries(scene.Template("templates/deer")))
        names.push_back(entry.questEntryName);
    EXPECT_EQ(names, (std::vector<std::string>{"Pair", "Pair", "Mixed"}));
    // Without a template the call lists the entries themselves, once each.
    EXPECT_EQ(hunt->GetQuestEntries().size(), 3u);
    EXPECT_TRUE(hunt->ContainsPrefab(scene.Template("templates/wolf")));
    // The quest's own object is not among its items, so the lookup compares identity and does not
    // accept just any object.
    EXPECT_FALSE(hunt->ContainsPrefab(scene.At("/Hunt")));
    EXPECT_EQ(hunt->GetGameObject(), scene.At("/Hunt"));
}

TEST(SpawnerQuests, AllEntriesAreCompleteByTheirOwnMarkOrByAllTheirItems)
{
    // An entry with useGlobalQtyRequired is judged by its own complete mark and its items are
    // ignored. Without it the items decide and the entry's own mark is ignored, which is why the
    // seventh row is false. No entries, or an entry without items, count as complete. The last row
    // shows that one unfinished entry is enough to fail the whole quest.
    const struct {
        std::string_view entries;
        bool complete;
    } cases[] = {
        {"[]", true},
        {"[{}]", true},
        {"[{questEntryItems: [{complete: true}, {complete: true}]}]", true},
        {"[{questEntryItems: [{complete: true}, {complete: false}]}]", false},
        {"[{useGlobalQtyRequired: true, questEntryItems: [{complete: true}]}]", false},
        {"[{useGlobalQtyRequired: true, complete: true, questEntryItems: [{complete: false}]}]", true},
        {"[{complete: true, questEntryItems: [{complete: false}]}]", false},
        {"[{questEntryItems: [{complete: true}]}, {useGlobalQtyRequired: true}]", false},
    };
    for (const auto& [entries, complete] : cases) {
        // A new scene for each row keeps the quest of the row before out of the way.
        QuestScene scene;
        scene.Load(fmt::format("- {{name: Hunt, components: {{FlagQuest: {{_questEntries: {}}}}}}}", entries));
        EXPECT_EQ(scene.At<FlagQuest>("/Hunt")->AllEntriesComplete(), complete) << entries;
    }
}

TEST(SpawnerQuestItem, ReportsItsTemplateWhenDespawnedAndWhenDestroyed)
{
    QuestScene scene;
    scene.Load(R"(
- name: Quests
  components: {LedgerQuestManager: {}}
- components: {FlagQuest: {questName: Hunt, active: true, _questEntries: [{questEntryItems: [{prefab: !asset templates/deer}]}]}}
- name: Deer
  components: {EldrithQuestItem: {_originalPrefab: !asset templates/deer}}
- name: Stray
  components: {EldrithQuestItem: {}}
)");
    auto manager = scene.Manager();
    auto item = scene.At<EldrithQuestItem>("/Deer");
    item->OnSpawned();
    // Frames pass after OnSpawned so that a late overwrite of the template would show in the next
    // check.
    scene.RunFrames(2);
    EXPECT_EQ(item->_originalPrefab, scene.Template("templates/deer")) << "a template set by the designer stays";
    item->OnDespawned();
    EXPECT_EQ(manager->updates.size(), 1u);

    // Despawning and destroying are separate reports, so the same object brings the count from 1
    // to 2.
    DestroyNow(scene.At("/Deer"));
    EXPECT_EQ(manager->updates.size(), 2u);

    // An item that knows no template reports nothing: no quest could count it.
    scene.At<EldrithQuestItem>("/Stray")->OnDespawned();
    EXPECT_EQ(manager->updates.size(), 2u);
}

TEST(SpawnerQuestItem, ASpawnedItemReportsTheTemplateItWasSpawnedFrom)
{
    SpawnerScene scene;
    // This test uses SpawnerScene, not QuestScene, so it has to register the types itself before
    // the world is loaded.
    Reflect::Types<LedgerQuestManager, FlagQuest>::Register();
    // The item names no template here; it has to learn it from the spawn.
    scene.Provide("templates/deer",
                  "{name: Deer, components: {Spawnable: {_requiresNavMesh: false}, EldrithQuestItem: {}}}");
    scene.LoadWorld(R"(
- name: Quests
  components: {LedgerQuestManager: {}}
- components: {FlagQuest: {questName: Hunt, active: true, _questEntries: [{questEntryItems: [{prefab: !asset templates/deer}]}]}}
)");
    const Ref<Object> deer = LoadAsset<Object>("templates/deer");
    // One pooled deer makes the second round run on a reused object, which must report as the
    // first did.
    scene.At<PoolManager>("/Pools")->AddPoolItem(deer, 1, EldrithSpawner::Instance->Database());
    scene.RunFrames(1);
    SpawnData request;
    request.spawnPrefab = deer;
    request.spawnCategory = "Default";
    request.spawnPos = {10, 0, 10};
    request.populationCap = 1;
    const auto manager = scene.At<LedgerQuestManager>("/Quests");
    // The round number is also the expected number of reports: one despawn adds one.
    for (int round = 1; round <= 2; ++round) {
        const Ref<Object> instance = EldrithSpawner::Instance->Spawn(request, true, false, false);
        ASSERT_TRUE(instance);
        scene.RunFrames(2);
        EXPECT_EQ(instance->Get<EldrithQuestItem>()->_originalPrefab, deer);
        EldrithSpawner::Instance->Despawn(instance);
        ASSERT_EQ(manager->updates.size(), static_cast<std::size_t>(round));
        EXPECT_EQ(manager->updates.back().template_, deer);
    }
}

TEST(SpawnerQuestItem, WithoutAQuestManagerNothingIsReported)
{
    QuestScene scene;
    scene.Load(R"(
- name: Deer
  components: {EldrithQuestItem: {_originalPrefab: !asset templates/deer}}
)");
    auto item = scene.At<EldrithQuestItem>("/Deer");
    // The manager is a static member shared by the items, so this also shows that none is left
    // over from an earlier scene.
    EXPECT_FALSE(EldrithQuestItem::_questManager);
    // Nothing can be compared without a manager; the test passes if despawning, destroying and the
    // next frame run through without failing.
    item->OnDespawned();
    DestroyNow(scene.At("/Deer"));
    scene.RunFrames(1);
}

}  // namespace
}  // namespace Quorvath
