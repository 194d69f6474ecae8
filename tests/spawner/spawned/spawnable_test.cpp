/*
 * Follows a spawned object from its spawn effect to its hand-back. The fixture pools a single deer
 * whose fader takes two seconds each way, SpawnDeer brings it out and counts its hand-backs, and
 * the tests step the scene frame by frame to check what holds at each moment. Derived fixtures add
 * a timer, or a world with a player that sends distant objects away. A pooled object ends up
 * inactive and ready for reuse, while one placed in the scene is destroyed.
 */
#include "spawner/spawned/spawnable.h"

#include <functional>

#include "platform/content/library.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "spawner/actions/spawn_action_fader.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/spawned/timed_despawn.h"
#include "spawner/world/eldrith_spawner.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// Turns seconds into frames: the tests count on each frame advancing the scene by 0.02 s.
constexpr int FramesASecond = 50;

/// A deer that fades in and out, pooled one at a time, so that every spawn reuses the same instance.
class SpawnerSpawnable : public testing::Test {
protected:
    /// `extraComponents` are more lines of the deer's components, `extraObjects` more objects of the scene.
    explicit SpawnerSpawnable(std::string_view extraComponents = "", std::string_view extraObjects = "")
    {
        // The doubled braces come out of fmt::format as single ones, and the lone pair takes the
        // extra components. The agent starts switched off so that the tests can see when the
        // spawnable turns it on.
        scene.Provide("templates/deer", fmt::format(R"(
name: Deer
components:
  Spawnable: {{_spawnAction: ., _delayEnableAgent: 0.5}}
  SpawnAction_Fader: {{}}
  NavAgent: {{enabled: false}}
  {}
children:
  - {{name: Body, components: {{MeshRenderer: {{}}}}}}
)",
                                                    extraComponents));
        // The services must exist before their Instance is used below.
        scene.Load(fmt::format(R"(
- name: Systems
  components:
    PoolManager_Eldrith: {{}}
    EldrithGlobal: {{}}
{}
)",
                               extraObjects));
        deer = LoadAsset<Object>("templates/deer");
        database = MakeAsset<EldrithSpawnerDatabase>();
        database->name = "Test";
        PoolManager_Eldrith::Instance->AddPoolItem(deer, 1, database);
        scene.RunFrames(1);
    }

    /// Spawns the deer and counts its hand-backs.
    Ref<Spawnable> SpawnDeer(Vec3 position = {3, 0, 4}, Ref<Object> template_ = {})
    {
        const Ref<Object> instance = EldrithGlobal::Instance->Spawn(template_ ? template_ : deer, position, Quat(), {});
        const auto spawnable = instance->Get<Spawnable>();
        // The pool hands out the same instance again, so a listener left from the spawn before
        // would count one hand-back twice.
        spawnable->_onDespawnedEventHandler.RemoveListeners();
        spawnable->_onDespawnedEventHandler.Add([this] { ++handedBack; });
        return spawnable;
    }

    // A handed-back deer is inactive but not destroyed, so the reference can still be asked.
    static bool IsLive(const Spawnable& spawnable) { return spawnable.Owner().IsActive(); }

    TestScene scene;
    Ref<Object> deer;
    Ref<EldrithSpawnerDatabase> database;
    int handedBack = 0;
};

TEST_F(SpawnerSpawnable, LeavesTheDelayAndTheDespawnEffectAfterItIsToldToGo)
{
    const auto spawnable = SpawnDeer();
    EXPECT_EQ(spawnable->GetSpawnedBy(), EldrithSpawnerTypes::SpawnedBy::EldrithGlobal);
    EXPECT_TRUE(spawnable->_spawnAction->IsPerforming());
    // The spawn effect lasts 2 s, or 100 frames; two more leave room for rounding.
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_FALSE(spawnable->_spawnAction->IsPerforming());
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled());
    // 25 frames are the 0.5 s of _delayEnableAgent, counted from the end of the effect.
    scene.RunFrames(FramesASecond / 2);
    EXPECT_TRUE(spawnable->_navMeshAgent->IsEnabled()) << "the agent goes on a while after the spawn effect";

    spawnable->ForceDespawn();
    EXPECT_TRUE(spawnable->_isDespawning);
    // The despawn delay is 5 s here, so the effect has just begun after 251 frames.
    scene.RunFrames(5 * FramesASecond + 1);
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled()) << "the agent goes off when the delay ends";
    EXPECT_TRUE(spawnable->_spawnAction->IsPerforming());
    // 95 frames into a 100-frame effect the deer is still there, and after 8 more it has gone.
    scene.RunFrames(2 * FramesASecond - 5);
    EXPECT_TRUE(IsLive(*spawnable));
    scene.RunFrames(8);

    EXPECT_FALSE(IsLive(*spawnable));
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(spawnable->_isDespawning);
    EXPECT_EQ(spawnable->GetTimeOfDaySpawned(), "");
}

TEST_F(SpawnerSpawnable, AsksToBeTakenBackOnceWhateverComesDuringTheDelay)
{
    const auto spawnable = SpawnDeer();
    scene.RunFrames(2 * FramesASecond + 2);

    spawnable->ForceDespawn();
    scene.RunFrames(3 * FramesASecond);
    spawnable->ForceDespawn();
    spawnable->OnDeath();
    EXPECT_TRUE(spawnable->_isDead);
    // The first request needs 5 s of delay and 2 s of effect, 350 frames in all, and 360 have
    // passed. Had the second request restarted the delay, the deer would stay until frame 500.
    scene.RunFrames(4 * FramesASecond + 10);
    EXPECT_FALSE(IsLive(*spawnable)) << "the first request decides when it goes";

    // The deer already waits in its pool, so a late end of the effect must not hand it back again.
    spawnable->DespawnActionComplete();
    scene.RunFrames(10 * FramesASecond);
    EXPECT_EQ(handedBack, 1);
}

TEST_F(SpawnerSpawnable, StartsEveryReuseAsItsTemplateDoes)
{
    auto spawnable = SpawnDeer();
    spawnable->SetIsPersistent(true);
    scene.RunFrames(FramesASecond);
    // Handed back after one second, halfway through the spawn effect.
    EldrithGlobal::Instance->Despawn(spawnable->Owner());
    ASSERT_EQ(handedBack, 1);

    spawnable = SpawnDeer();
    EXPECT_FALSE(spawnable->GetIsPersistent());
    int spawnsComplete = 0;
    spawnable->_spawnAction->OnSpawnActionComplete.Add([&] { ++spawnsComplete; });
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_EQ(spawnsComplete, 1) << "an effect cut short by the hand-back does not block the next";

    spawnable->ForceDespawn();
    // Two seconds into the 5 s delay, the deer is handed back directly, without waiting for the
    // rest.
    scene.RunFrames(2 * FramesASecond);
    EldrithGlobal::Instance->Despawn(spawnable->Owner());
    ASSERT_EQ(handedBack, 2);

    spawnable = SpawnDeer();
    EXPECT_FALSE(spawnable->_isDespawning);
    scene.RunFrames(2 * FramesASecond + 2);
    spawnable->ForceDespawn();
    // The full delay and effect take 350 frames; a leftover from the cut delay would upset this or
    // the count.
    scene.RunFrames(7 * FramesASecond + 5);
    EXPECT_FALSE(IsLive(*spawnable)) << "a delay cut short by the hand-back does not block the next";
    EXPECT_EQ(handedBack, 3);
}

TEST_F(SpawnerSpawnable, ADespawnDecidedDuringTheSpawnEffectWaitsForItsEnd)
{
    const auto spawnable = SpawnDeer();
    // Without a delay, what still holds the deer back is the running spawn effect.
    spawnable->SetDespawnDelay(0);
    spawnable->ForceDespawn();
    scene.RunFrames(FramesASecond);
    EXPECT_TRUE(IsLive(*spawnable));

    // Altogether 205 frames: 100 for the spawn effect, 100 for the despawn effect and 5 spare.
    scene.RunFrames(3 * FramesASecond + 5);
    EXPECT_FALSE(IsLive(*spawnable));
    EXPECT_EQ(handedBack, 1);
}

TEST_F(SpawnerSpawnable, AnObjectPlacedInTheSceneIsShownAtOnceAndDestroyedWhenItGoes)
{
    // Instantiate goes past the pool, so the object is not told that it was spawned.
    const Ref<Object> placed = Instantiate(deer, {0, 0, 0}, Quat());
    const auto spawnable = placed->Get<Spawnable>();
    EXPECT_FALSE(placed->FindChild("Body")->Get<Renderer>()->IsEnabled()) << "a fader starts hidden";
    scene.RunFrames(1);
    EXPECT_TRUE(placed->FindChild("Body")->Get<Renderer>()->IsEnabled());
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled());
    // There is no spawn effect to wait for, so the agent's 0.5 s count from the start.
    scene.RunFrames(FramesASecond / 2 + 1);
    EXPECT_TRUE(spawnable->_navMeshAgent->IsEnabled());

    spawnable->OnDeath();
    scene.RunFrames(7 * FramesASecond + 5);
    // The reference turns empty because the object is destroyed, not merely switched off.
    EXPECT_FALSE(placed);
}

class SpawnerTimedDespawn : public SpawnerSpawnable {
protected:
    SpawnerTimedDespawn() : SpawnerSpawnable("TimedDespawn: {_despwnTime: 3}") {}
};

TEST_F(SpawnerTimedDespawn, DestroysAPlacedObjectAfterItsTime)
{
    const Ref<Object> placed = Instantiate(deer, {0, 0, 0}, Quat());
    // Set before the first frame, so the timer starts with 1 s instead of the template's 3. The
    // object is still there after 48 frames and gone after 52, with neither delay nor effect.
    placed->Get<TimedDespawn>()->_despwnTime = 1;
    scene.RunFrames(FramesASecond - 2);
    EXPECT_TRUE(placed);
    scene.RunFrames(4);
    EXPECT_FALSE(placed);
}

TEST_F(SpawnerTimedDespawn, SendsAPooledObjectThroughItsDespawnDelayAndEffect)
{
    const auto spawnable = SpawnDeer();
    // The timer's 3 s outlast the spawn effect, so the despawn starts at once when they run out.
    scene.RunFrames(3 * FramesASecond + 1);
    EXPECT_TRUE(spawnable->_isDespawning);
    // Delay and effect take 350 frames: the deer is still live after 340 and gone after 355.
    scene.RunFrames(7 * FramesASecond - 10);
    EXPECT_TRUE(IsLive(*spawnable));
    scene.RunFrames(15);
    EXPECT_FALSE(IsLive(*spawnable));
    EXPECT_EQ(handedBack, 1);
}

TEST_F(SpawnerTimedDespawn, ForgetsItsTimeWhenTheObjectIsHandedBackFirst)
{
    // A time longer than the spawn effect and the despawn, so that the object waits in its pool when it runs out.
    const std::function<void(Spawnable&)> roads[] = {
        [](Spawnable& spawnable) { spawnable.OnDeath(); },
        [](Spawnable& spawnable) { spawnable.ForceDespawn(); },
        [](Spawnable& spawnable) { EldrithGlobal::Instance->Despawn(spawnable.Owner()); },
    };
    // The roads differ in how the deer goes back: the first two pass through the despawn effect,
    // the third hands it back directly.
    for (const auto& road : roads) {
        handedBack = 0;
        const auto spawnable = SpawnDeer();
        spawnable->Owner().Get<TimedDespawn>()->_despwnTime = 8;
        // Called again by hand so that the timer starts over with the 8 s just set.
        spawnable->Owner().Get<TimedDespawn>()->OnSpawned();
        spawnable->SetDespawnDelay(0);
        scene.RunFrames(2 * FramesASecond + 2);
        road(*spawnable);
        scene.RunFrames(3 * FramesASecond);
        ASSERT_FALSE(IsLive(*spawnable));
        // By now about 11 s have passed, so the 8 s would have run out in the pool, and a timer
        // still running would show as a second hand-back.
        scene.RunFrames(6 * FramesASecond);
        EXPECT_EQ(handedBack, 1);
    }
}

TEST(SpawnerTimedDespawnAlone, LeavesAPooledObjectAloneWhenNoServiceCanTakeItBack)
{
    TestScene scene;
    const auto timer = scene.Add<TimedDespawn>([](TimedDespawn& added) { added._despwnTime = 1; });
    // Marks the object as spawned. A placed object would be destroyed when its time is up, but
    // this one stays because there is no service to hand it to.
    timer->OnSpawned();
    scene.RunFrames(2 * FramesASecond);
    EXPECT_TRUE(timer->Owner().IsActive());
}

/// The deer in a world whose spawner keeps what lies within 20 m of the player, who looks along +z.
class SpawnerSpawnableInTheWorld : public SpawnerSpawnable {
protected:
    SpawnerSpawnableInTheWorld()
        : SpawnerSpawnable("", R"(
- {name: Player, components: {Camera: {}}}
- {name: Clock, components: {EldrithGameTime: {}}}
- name: World
  components:
    EldrithSpawner: {_spawnRadius: 20, _playerTransform: /Player, _autoDetectPlayer: false, _delaySpawnsOnStart: 1000}
)")
    {
        // The world has neither a database nor a weather system on purpose, so these two errors
        // are expected.
        scene.TakeErrors("There is no database assigned.");
        scene.TakeErrors("no weather system");
    }

    /// Spawns the deer with quick checks and no despawn delay.
    Ref<Spawnable> SpawnQuickDeer(Vec3 position, Ref<Object> template_ = {})
    {
        const auto spawnable = SpawnDeer(position, template_);
        spawnable->SetDespawnCheckInterval(1);
        spawnable->SetDespawnDelay(0);
        return spawnable;
    }
};

TEST_F(SpawnerSpawnableInTheWorld, StaysWithinTheRangeAndTheBufferAndGoesBeyond)
{
    // The border lies at 35 m, the radius of 20 m plus a buffer of 15 m: 35 stays and 35.2 goes.
    const struct {
        float distance;
        bool stays;
    } cases[] = {{35, true}, {35.2f, false}, {20, true}, {60, false}};
    for (const auto& [distance, stays] : cases) {
        const auto spawnable = SpawnQuickDeer({0, 0, -distance});
        scene.RunFrames(6 * FramesASecond);
        EXPECT_EQ(IsLive(*spawnable), stays) << distance;
        // The pool holds one deer, so a survivor has to go back before the next row can spawn it.
        if (IsLive(*spawnable))
            EldrithGlobal::Instance->Despawn(spawnable->Owner());
        scene.RunFrames(1);
    }
}

TEST_F(SpawnerSpawnableInTheWorld, EveryDecisionToGoStartsItsOwnDelayAndTheFirstToEndHandsItBack)
{
    EldrithGlobal::Instance->_debugMode = true;
    const auto far = SpawnQuickDeer({0, 0, -60});
    // Checks come every second, so a delay of 3 s leaves time for several of them to decide again.
    far->SetDespawnDelay(3);
    scene.RunFrames(7 * FramesASecond);
    EXPECT_GE(scene.CountLogged("Despawning due to Out of Range."), 3)
        << "each check while the delay runs decides again";
    scene.RunFrames(3 * FramesASecond);
    EXPECT_FALSE(IsLive(*far));
    EXPECT_EQ(handedBack, 1);

    const auto dying = SpawnDeer();
    scene.RunFrames(2 * FramesASecond + 2);
    // The first delay would end after 10 s. The death one second later starts a delay of 1 s, and
    // with the 2 s effect the deer is gone within the next 4 s.
    dying->SetDespawnDelay(10);
    dying->ForceDespawn();
    scene.RunFrames(FramesASecond);
    dying->SetDespawnDelay(1);
    dying->OnDeath();
    scene.RunFrames(4 * FramesASecond);
    EXPECT_FALSE(IsLive(*dying)) << "a death during the delay starts a delay of its own, which ends first";
    // Runs past the end of the 10 s delay, which must not hand the deer back a second time.
    scene.RunFrames(10 * FramesASecond);
    EXPECT_EQ(handedBack, 2);
}

TEST_F(SpawnerSpawnableInTheWorld, StaysWhileInViewWhenItMayOnlyGoUnseen)
{
    // Straight ahead of the player and well beyond the 35 m, so being in view is all that keeps
    // it.
    const auto spawnable = SpawnQuickDeer({0, 0, 60});
    spawnable->SetDespawnOutsidePlayerFOV(true);
    scene.RunFrames(10 * FramesASecond);
    EXPECT_TRUE(spawnable->_isVisible);
    EXPECT_TRUE(IsLive(*spawnable)) << "far, but in view";

    // Turning the player round puts the deer behind the camera, and the next check may let it go.
    scene.At("/Player")->SetEulerAngles({0, 180, 0});
    scene.RunFrames(4 * FramesASecond);
    EXPECT_FALSE(spawnable->_isVisible);
    EXPECT_FALSE(IsLive(*spawnable));
}

TEST_F(SpawnerSpawnableInTheWorld, AnEnemyInAFightEndsItsChecksAndComesBackHealed)
{
    scene.Provide("templates/thug", R"(
name: Thug
components:
  Spawnable_FSMAI: {_despawnCheckInterval: 1, _despawnDelay: 0}
  MeleeAi: {}
)");
    const auto thug = LoadAsset<Object>("templates/thug");
    PoolManager_Eldrith::Instance->AddPoolItem(thug, 1, database, true, true);

    auto spawnable = SpawnDeer({0, 0, 100}, thug);
    const auto fighter = spawnable->Owner().Get<MeleeAi>();
    fighter->SetCurrentTarget(scene.At("/Player"));
    fighter->Hurt(30);
    scene.RunFrames(5 * FramesASecond);
    EXPECT_TRUE(IsLive(*spawnable)) << "far away, but fighting";
    // The fight ends the check routine itself, rather than letting it run on without effect.
    EXPECT_FALSE(spawnable->HasRoutine("DespawnCheck"));

    // Losing the target does not start the checks again; that takes a new spawn.
    fighter->RemoveCurrentTarget();
    scene.RunFrames(5 * FramesASecond);
    EXPECT_TRUE(IsLive(*spawnable)) << "the checks stay ended for this spawn";

    EldrithGlobal::Instance->Despawn(spawnable->Owner());
    // Health is restored by the hand-back, before the next spawn.
    EXPECT_EQ(fighter->CurrentHealth(), static_cast<float>(fighter->maxHealth));
    spawnable = SpawnDeer({0, 0, 100}, thug);
    scene.RunFrames(3 * FramesASecond);
    EXPECT_FALSE(IsLive(*spawnable)) << "a calm enemy goes like any other spawn";
}

TEST(SpawnerSpawnableAgent, CarriesItsAgentOverOffMeshLinks)
{
    TestScene scene;
    // The ground ends at x = 15 and the island begins at x = 22, so the link from x = 14 to x = 23
    // is the only way across.
    scene.Load(R"(
- {name: Navigation, components: {NavSurface: {}}}
- {name: Ground, position: [8, -0.5, 10], components: {BoxCollider: {size: [14, 1, 8]}}}
- {name: Island, position: [26, -0.5, 10], components: {BoxCollider: {size: [8, 1, 8]}}}
- name: Jump
  position: [14, 0, 10]
  components: {OffMeshLink: {end: Landing}}
  children: [{name: Landing, position: [9, 0, 0]}]
- name: Walker
  position: [5, 0, 11]
  components:
    NavAgent: {enabled: false, speed: 4}
    Spawnable: {}
)");
    const auto agent = scene.At<NavAgent>("/Walker");
    scene.RunFrames(2);
    ASSERT_TRUE(agent->IsEnabled());
    EXPECT_FALSE(agent->autoTraverseOffMeshLink) << "the spawnable crosses links itself";

    ASSERT_TRUE(agent->SetDestination({27, 0, 10}));
    // About 22 m at a speed of 4 take 5.5 s, so 10 s leave time for the crossing.
    scene.RunFrames(10 * FramesASecond);

    EXPECT_LT(Distance(agent->Owner().Position(), {27, 0, 10}), 0.5f);
}

}  // namespace
}  // namespace Quorvath
