/*
 * Tests the helpers around the spawner: the tracker with its on-screen counts and messages, the
 * player's respawner, the inventory, access to members by name, and the region banner. The tracker
 * tests load the Display scene and read its texts back, mostly through TextAt; the respawner tests
 * fill further fields into the Respawner text before loading it. Messages, panels and respawns run
 * on timers, so those tests let game time pass between the call and the check.
 */
#include <set>

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "spawner/extras/inventory.h"
#include "spawner/extras/player_spawner.h"
#include "spawner/extras/pooled_scene.h"
#include "spawner/extras/reflection_extensions.h"
#include "spawner/extras/region_name_animator.h"
#include "spawner/extras/spawn_tracker.h"
#include "spawner/extras/spawn_tracker_manager.h"

namespace Quorvath {
namespace {

// The manager's fields refer to the children by name, so renaming a child means changing both.
// Help and Map start inactive, so finding one active proves that it was shown. This text is loaded
// without fmt and therefore has single braces.
constexpr std::string_view Display = R"(
- name: Display
  components:
    SpawnTrackerManager:
      {_systemMessage: Message, _dialogueText: Line, _spawnCountText: Count, _scoreText: Score, _interactIcon: Icon}
  children:
    - {name: Message, components: {Text: {}}}
    - {name: Line, components: {Text: {}}}
    - {name: Count, components: {Text: {}}}
    - {name: Score, components: {Text: {}}}
    - {name: Icon, components: {Image: {}}}
    - {name: Help, active: false}
    - {name: Map, active: false}
)";

std::string TextAt(const TestScene& scene, std::string_view path)
{
    return scene.At<Text>(path)->text;
}

TEST(SpawnerSpawnTracker, CountsTheLivingAndScoresTheDead)
{
    PooledScene scene;
    // The template is worth 15 points, the score expected after one death.
    scene.Provide("templates/boar", "{name: Boar, components: {SpawnTracker: {_pointsValue: 15}}}");
    scene.LoadWithPools(Display);
    const Ref<Object> boar = scene.Pool("templates/boar", 3);
    scene.RunFrames(1);
    auto display = SpawnTrackerManager::Instance();

    const Ref<Object> killed = scene.Spawn(boar);
    const Ref<Object> left = scene.Spawn(boar);
    EXPECT_EQ(display->SpawnCount(), 2);
    EXPECT_EQ(TextAt(scene, "/Display/Count"), "2");

    // The death itself lowers the count and adds the points, before the object goes back to the
    // pool. The tracker has to remember this, or the despawn would lower the count a second time.
    killed->Get<SpawnTracker>()->OnDeath();
    EXPECT_EQ(display->SpawnCount(), 1);
    EXPECT_EQ(TextAt(scene, "/Display/Score"), "15");
    EXPECT_TRUE(scene.Pools()->Despawn(killed));
    EXPECT_EQ(display->SpawnCount(), 1) << "a death and its despawn lower the count once";

    // An object that leaves without dying lowers the count but adds no points, so the score stays
    // at 15.
    EXPECT_TRUE(scene.Pools()->Despawn(left));
    EXPECT_EQ(display->SpawnCount(), 0);
    EXPECT_EQ(display->Score(), 15);

    // Taken from the pool again, the dead one counts as alive.
    scene.Spawn(boar);
    // Two are spawned because the pool of three still holds one that was never used, and a single
    // spawn might get that one.
    scene.Spawn(boar);
    EXPECT_EQ(display->SpawnCount(), 2);
}

TEST(SpawnerSpawnTracker, TheFirstDisplayIsTheOneThatStays)
{
    TestScene scene;
    scene.Load(std::string(Display).append(R"(
- name: Second
  components: {SpawnTrackerManager: {_interactIcon: /Display/Icon}}
)"));
    scene.RunFrames(1);
    EXPECT_EQ(SpawnTrackerManager::Instance(), scene.At<SpawnTrackerManager>("/Display"));
    // Only the surplus component is removed; the object that carried it stays in the scene.
    EXPECT_FALSE(scene.At("/Second")->Get<SpawnTrackerManager>());
}

TEST(SpawnerSpawnTracker, EachMessageClearsOnItsOwnTimeAndNoneIsCancelled)
{
    TestScene scene;
    scene.Load(Display);
    scene.RunFrames(1);
    auto display = scene.At<SpawnTrackerManager>("/Display");
    display->SetSystemMessage("Wave 1");
    scene.RunSeconds(3);
    display->SetSystemMessage("Wave 2");
    display->SetDialogueText("Hold the gate", 1);
    // The tenth of a second over the line's one second leaves room for the frame in which it is
    // cleared.
    scene.RunSeconds(1.1);
    EXPECT_EQ(TextAt(scene, "/Display/Line"), "");
    EXPECT_EQ(TextAt(scene, "/Display/Message"), "Wave 2");
    // This brings the time to 5.1 seconds. The clearing set off by "Wave 1" has come due by then,
    // so "Wave 2" disappears after only 2.1 seconds.
    scene.RunSeconds(1);
    EXPECT_EQ(TextAt(scene, "/Display/Message"), "") << "the first message's clearing takes the second with it";
}

TEST(SpawnerSpawnTracker, ANewPanelOfInstructionsHidesTheOneBefore)
{
    TestScene scene;
    scene.Load(Display);
    scene.RunFrames(1);
    auto display = scene.At<SpawnTrackerManager>("/Display");
    display->SetDialogueText("Welcome");
    // Showing a panel also clears the dialogue line at once, without waiting for its time.
    display->ShowInstructions(scene.At("/Display/Help"), 4);
    EXPECT_TRUE(scene.At("/Display/Help")->IsActiveSelf());
    EXPECT_EQ(TextAt(scene, "/Display/Line"), "");

    scene.RunSeconds(1);
    display->ShowInstructions(scene.At("/Display/Map"), 10);
    EXPECT_FALSE(scene.At("/Display/Help")->IsActiveSelf());
    EXPECT_TRUE(scene.At("/Display/Map")->IsActiveSelf());

    // The time is now 5 seconds: Help's 4 have run out, while Map, shown at 1, has until 11. An
    // end of Help's time that hid whatever is showing would fail here.
    scene.RunSeconds(4);
    EXPECT_TRUE(scene.At("/Display/Map")->IsActiveSelf()) << "the earlier panel's time is no concern of this one";
    EXPECT_EQ(display->_instructionsShowing, scene.At("/Display/Map"));
    // A system message takes the place of the panel, so it hides Map early and the manager forgets
    // it.
    display->SetSystemMessage("Go");
    EXPECT_FALSE(scene.At("/Display/Map")->IsActiveSelf());
    EXPECT_FALSE(display->_instructionsShowing);
}

TEST(SpawnerSpawnTracker, ThePromptShowsTheEmptyIconWhenGivenNone)
{
    TestScene scene;
    scene.Load(std::string(Display).append("- {name: Prompt, components: {Text: {}}}\n"));
    auto display = scene.At<SpawnTrackerManager>("/Display");
    // Display has no text for the prompt, so one from outside is put in by hand. SetInteractUI
    // then acts at once and no frame is needed.
    display->_interactMessage = scene.At<Text>("/Prompt");
    display->_emptyIcon = MakeAsset<Sprite>();
    const Ref<Sprite> door = MakeAsset<Sprite>();
    display->SetInteractUI(door, "Open");
    EXPECT_EQ(scene.At<Image>("/Display/Icon")->sprite, door);
    EXPECT_EQ(TextAt(scene, "/Prompt"), "Open");
    // Without a sprite the door must not stay on screen, so the empty icon replaces it.
    display->SetInteractUI(nullptr, "");
    EXPECT_EQ(scene.At<Image>("/Display/Icon")->sprite, display->_emptyIcon);
}

/// Two spawn points, a camera and a respawner with more fields in place of the braces.
constexpr std::string_view Respawner = R"(
- {{name: North, position: [0, 0, 50]}}
- {{name: South, position: [0, 0, -50]}}
- name: Camera
  components: {{Camera: {{}}}}
- name: Respawner
  components:
    PlayerSpawner: {{_playerPrefab: !asset templates/hero, _spawnPoints: [/North, /South], _spawnDelay: 2, {}}}
)";

TEST(SpawnerPlayerSpawner, MakesThePlayerAtItsPointAfterTheDelayAndAfreshAfterADeath)
{
    TestScene scene;
    scene.Provide("templates/hero", "{name: Hero, components: {PlayerSpawn: {}}}");
    // Index 1 picks South, the second point in the list.
    scene.Load(fmt::format(Respawner, "_initialCamera: /Camera, _spawnPointIndex: 1"));
    scene.RunFrames(1);
    auto respawner = scene.At<PlayerSpawner>("/Respawner");
    // The camera waits 1 above the chosen spawn point while there is no player yet.
    EXPECT_TRUE(IsNear(scene.At("/Camera")->Position(), {0, 1, -50}));
    EXPECT_FALSE(respawner->_playerInstance);

    // Slightly more than the delay of 2 seconds. When the player appears, the camera that stood in
    // for it is switched off.
    scene.RunSeconds(2.1);
    const Ref<Object> first = respawner->_playerInstance;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(IsNear(first->Position(), {0, 0, -50}));
    EXPECT_FALSE(scene.At("/Camera")->IsActiveSelf());

    // The index is read again for each respawn, so it must change before the death for the new
    // player to appear at North.
    respawner->SetSpawnPointIndex(0);
    first->Get<PlayerSpawn>()->OnPlayerDeath();
    scene.RunSeconds(2.1);
    // The handle turns false because its object has been destroyed: the player is made anew and
    // not moved.
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsNear(respawner->_playerInstance->Position(), {0, 0, 50}));
}

TEST(SpawnerPlayerSpawner, ASpawnPointThatDoesNotExistMakesNoPlayer)
{
    // The list has two points, so 2 is the first index past its end and -1 lies before its start.
    for (const int index : {2, -1}) {
        TestScene scene;
        scene.Provide("templates/hero", "{name: Hero}");
        scene.Load(fmt::format(Respawner, fmt::format("_spawnPointIndex: {}", index)));
        scene.RunFrames(1);
        scene.At<PlayerSpawner>("/Respawner")->Respawn();
        // Longer than the delay, so a player that was made late would still be noticed.
        scene.RunSeconds(3);
        EXPECT_EQ(scene.TakeErrors("Attempting to spawn to non-existent spawn point."), 1) << index;
        EXPECT_FALSE(scene.At<PlayerSpawner>("/Respawner")->_playerInstance) << index;
    }
}

TEST(SpawnerPlayerSpawner, ARandomPointIsOneOfTheList)
{
    TestScene scene;
    scene.Provide("templates/hero", "{name: Hero}");
    scene.Load(fmt::format(Respawner, "_randomizeSpawnPoint: true"));
    auto respawner = scene.At<PlayerSpawner>("/Respawner");
    // Without a delay two frames are enough for each attempt.
    respawner->_spawnDelay = 0;
    std::set<int> points;
    // If both points are equally likely, the chance that 40 draws miss one of them is 2 * 0.5^40,
    // so the check for both below does not fail by chance in practice.
    for (int attempt = 0; attempt < 40; ++attempt) {
        respawner->Respawn();
        scene.RunFrames(2);
        points.insert(respawner->_currSpawnPoint);
        EXPECT_EQ(std::abs(respawner->_playerInstance->Position().z), 50);
    }
    EXPECT_EQ(points, (std::set<int>{0, 1}));
}

TEST(SpawnerInventory, HoldsEachNameOnce)
{
    TestScene scene;
    auto bag = scene.Add<Inventory>();
    bag->AddItem("Key");
    bag->AddItem("Key");
    bag->AddItem("Map");
    // Removing a name that is not held changes nothing, and the others keep their order.
    bag->RemoveItem("Torch");
    EXPECT_EQ(bag->_inventory, (std::vector<std::string>{"Key", "Map"}));
    bag->RemoveItem("Key");
    EXPECT_FALSE(bag->HasItem("Key"));
    EXPECT_TRUE(bag->HasItem("Map"));
}

TEST(SpawnerReflectionExtensions, ReachesFieldsAndOperationsByName)
{
    TestScene scene;
    auto bag = scene.Add<Inventory>();
    ReflectionExtensions::SetFieldValue(*bag, "_inventory", std::vector<std::string>{"Key"});
    // Setting an unknown field is passed over without an error, and reading it gives a result that
    // counts as false. Reading a field that exists as the wrong type throws instead.
    ReflectionExtensions::SetFieldValue(*bag, "_missing", 3);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::vector<std::string>>(*bag, "_inventory"),
              (std::vector<std::string>{"Key"}));
    EXPECT_FALSE(ReflectionExtensions::GetFieldValue<int>(*bag, "_missing"));
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(*bag, "_inventory"), GameError);

    // The value is made for its type first and then written through an untyped address, so the
    // cast has to name exactly that type.
    Reflect::Value name(Reflect::TypeOf<std::string>());
    *static_cast<std::string*>(name.Address()) = "Map";
    // An empty result does not mean failure here: AddItem returns nothing, and the next call shows
    // that "Map" was added. An unknown name and arguments that do not fit give an empty result as
    // well, so a caller cannot tell these apart.
    EXPECT_FALSE(ReflectionExtensions::CallMethod(*bag, "AddItem", {name}));
    const auto held = ReflectionExtensions::CallMethod(*bag, "HasItem", {name});
    ASSERT_TRUE(held);
    EXPECT_TRUE(*static_cast<bool*>(held->Address()));
    EXPECT_FALSE(ReflectionExtensions::CallMethod(*bag, "Burn", {}));
    EXPECT_FALSE(ReflectionExtensions::CallMethod(*bag, "HasItem", {})) << "no operation of that name takes nothing";

    auto tracker = scene.Add<SpawnTracker>();
    // A reference that was never set reads as empty, and an untouched number as 0.
    EXPECT_FALSE(ReflectionExtensions::GetFieldValue<Ref<Object>>(*scene.Add<PlayerSpawner>(), "_playerPrefab"));
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(*tracker, "_pointsValue"), 0);
}

TEST(SpawnerRegionNameAnimator, ShowsTheNameAndRevealsIt)
{
    TestScene scene;
    scene.Load(R"(
- name: Banner
  components: {Text: {}, Animator: {}, RegionNameAnimator: {}}
)");
    // The text and the animator's flag are both set within the call, so they are checked without
    // running a frame.
    scene.At<RegionNameAnimator>("/Banner")->SetRegionName("Old Harbour");
    EXPECT_EQ(TextAt(scene, "/Banner"), "Old Harbour");
    EXPECT_TRUE(scene.At<Animator>("/Banner")->GetBool("Reveal"));
}

}  // namespace
}  // namespace Quorvath
