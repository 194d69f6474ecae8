/*
 * Tests two ways in which a spawn waits for a condition: a trigger that fires when a tagged object
 * enters it, and a placeholder that stands in for a wolf until the camera and the player allow the
 * real one. Both work by placing objects, running a few frames and counting the active spawns. The
 * placeholder tests also follow one chance value, which passes from the placeholder to its wolf or
 * returns to the pool.
 */
#include "spawner/areas/spawn_on_trigger.h"

#include "platform/scene/find.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/data/spawn_data.h"
#include "spawner/pools/pool_manager.h"

namespace Quorvath {
namespace {

int LiveWolves()
{
    int count = 0;
    // Inactive spawns are passed over, so wolves waiting in a pool do not count as live.
    for (const Ref<Spawnable>& spawn : FindAll<Spawnable>())
        count += spawn->Owner().IsActive() ? 1 : 0;
    return count;
}

TEST(SpawnerTriggerSpawner, FiresOnceForATaggedEntryUntilArmedAgain)
{
    SpawnerScene scene;
    scene.LoadWorld(R"(
- {name: Mark, position: [5, 0, 5]}
- name: Gate
  rotation: [0, 90, 0]
  components: {SpawnOnTrigger: {_spawnPrefab: !asset templates/wolf, _triggerRange: 2, _spawnPos: /Mark}}
- {name: Stranger, position: [100, 1, 0], components: {SphereCollider: {radius: 0.5}}}
)");
    scene.RunFrames(1);
    const Ref<SpawnOnTrigger> gate = scene.At<SpawnOnTrigger>("/Gate");
    // The stranger stands where the player will stand and gets more frames there, so the missing
    // tag is the one reason left for the gate not to fire.
    scene.At("/Stranger")->SetPosition({0, 1, 0});
    scene.RunFrames(3);
    EXPECT_FALSE(gate->IsTriggered()) << "only the tag triggers it";

    scene.Player()->SetPosition({0, 1, 0});
    scene.RunFrames(1);
    EXPECT_TRUE(gate->IsTriggered());
    EXPECT_EQ(LiveWolves(), 0) << "even without a delay the spawn comes a frame later";
    scene.RunFrames(1);
    ASSERT_EQ(LiveWolves(), 1);
    const Ref<Spawnable> wolf = FindAll<Spawnable>().front();
    EXPECT_TRUE(IsNear(wolf->Owner().Position(), {5, 0, 5}));
    EXPECT_TRUE(IsNear(wolf->Owner().EulerAngles(), {0, 90, 0}, 0.01f)) << "it faces the way the trigger faces";

    // The player has to leave for some frames before coming back, since the trigger answers to an
    // entry; the last three frames cover both the entry and the spawn that follows a frame later.
    const auto walkThrough = [&] {
        scene.Player()->SetPosition({150, 1, 150});
        scene.RunFrames(2);
        scene.Player()->SetPosition({0, 1, 0});
        scene.RunFrames(3);
    };
    walkThrough();
    EXPECT_EQ(LiveWolves(), 1) << "disarmed";
    gate->SetIsTriggered(false);
    walkThrough();
    EXPECT_EQ(LiveWolves(), 2);
}

/// A placeholder that the world spawner has put up for a wolf, holding a chance value, where a camera at the origin
/// that looks along z may see it.
struct PlaceholderScene : SpawnerScene {
    Ref<SpawnPlaceholder> placeholder;

    PlaceholderScene(Vec3 position, Vec3 player)
    {
        Provide("resources/SpawnPlaceholder", "{name: Placeholder, components: {SpawnPlaceholder: {}}}");
        LoadWorld("- {name: Eye, tag: MainCamera, position: [0, 1, 0], components: {Camera: {}}}",
                  "_spawnOutsidePlayerFOV: true");
        // The world spawner's pools are filled at the pool manager's start.
        At<PoolManager>("/Pools")->AddPoolItem(LoadAsset<Object>(Wolf), 2, EldrithSpawner::Instance->Database());
        RunFrames(1);
        Player()->SetPosition(player);
        SpawnData request;
        request.spawnPrefab = LoadAsset<Object>(Wolf);
        request.spawnPos = position;
        // The claim must outlive this constructor, as the tests expect one value to stay held for
        // as long as the placeholder or its wolf exists.
        request.randomChance = Chances().ClaimValue(100).Keep();
        placeholder = EldrithSpawner::Instance->TrySpawn(request)->Get<SpawnPlaceholder>();
    }
};

TEST(SpawnerPlaceholder, BecomesItsObjectOutOfViewAndFarEnoughFromThePlayer)
{
    // In the first three cases the player is 40 m from the placeholder, so the view alone decides;
    // 60 m aside at 20 m ahead is about 72 degrees off the camera's axis. The last case is out of
    // view, but only 5 m from the player.
    const struct {
        const char* where;
        Vec3 position;
        Vec3 player;
        bool spawns;
    } cases[] = {
        {"ahead", {0, 0, 20}, {0, 1, 60}, false},
        {"behind", {0, 0, -20}, {0, 1, -60}, true},
        {"far to the side", {60, 0, 20}, {60, 1, 60}, true},
        {"behind, but near the player", {0, 0, -20}, {0, 1, -25}, false},
    };
    for (const auto& [where, position, player, spawns] : cases) {
        PlaceholderScene scene(position, player);
        scene.RunSeconds(0.5);
        EXPECT_EQ(LiveWolves(), spawns ? 1 : 0) << where;
        EXPECT_EQ(scene.placeholder->Owner().IsActive(), !spawns) << where << ": a spawned placeholder is handed back";
        EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 1u) << where << ": held by the placeholder or by its wolf";
    }
}

TEST(SpawnerPlaceholder, IsDroppedOnlyBeyondThirtyTwoMetresPastTheSpawnRadius)
{
    constexpr float radius = 75;  // the world spawner's own
    for (const float beyond : {32.0f, 33.0f}) {
        // Player and placeholder share x and y, so their distance is exactly 75 + 32 = 107 m,
        // which still keeps it, or 108 m, which drops it. The placeholder stands in the camera's
        // view, so it cannot turn into a wolf meanwhile.
        PlaceholderScene scene({0, 0, 20}, {0, 0, 20 + radius + beyond});
        scene.RunSeconds(1.1);
        const bool stays = beyond <= 32;
        EXPECT_EQ(scene.placeholder->Owner().IsActive(), stays) << beyond;
        EXPECT_EQ(LiveWolves(), 0);
        EXPECT_EQ(SpawnerScene::Chances().HeldCount(), stays ? 1u : 0u) << "a dropped placeholder's value comes back";
    }
}

}  // namespace
}  // namespace Quorvath
