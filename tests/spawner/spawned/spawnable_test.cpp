#include "spawner/spawned/spawnable.h"

#include "platform/content/library.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "spawner/actions/spawn_action_fader.h"
#include "spawner/data/spawner_database.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/spawned/timed_despawn.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

constexpr int FramesASecond = 50;

/// A deer that fades in and out, pooled one at a time, so that every spawn reuses the same instance.
class SpawnerSpawnable : public testing::Test {
protected:
    /// `extraComponents` are more lines of the deer's components.
    explicit SpawnerSpawnable(std::string_view extraComponents = "")
    {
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
        scene.Load(R"(
- name: Systems
  components:
    PoolManager_Eldrith: {}
    EldrithGlobal: {}
)");
        deer = LoadAsset<Object>("templates/deer");
        const auto database = MakeAsset<EldrithSpawnerDatabase>();
        database->name = "Test";
        PoolManager_Eldrith::Instance->AddPoolItem(deer, 1, database);
        scene.RunFrames(1);
    }

    /// Spawns the deer and counts its hand-backs.
    Ref<Spawnable> SpawnDeer()
    {
        const Ref<Object> instance = EldrithGlobal::Instance->Spawn(deer, {3, 0, 4}, Quat(), {});
        const auto spawnable = instance->Get<Spawnable>();
        spawnable->_onDespawnedEventHandler.RemoveListeners();
        spawnable->_onDespawnedEventHandler.Add([this] { ++handedBack; });
        return spawnable;
    }

    static bool IsLive(const Spawnable& spawnable) { return spawnable.Owner().IsActive(); }

    TestScene scene;
    Ref<Object> deer;
    int handedBack = 0;
};

TEST_F(SpawnerSpawnable, LeavesTheDelayAndTheDespawnEffectAfterItIsToldToGo)
{
    const auto spawnable = SpawnDeer();
    EXPECT_EQ(spawnable->GetSpawnedBy(), EldrithSpawnerTypes::SpawnedBy::EldrithGlobal);
    EXPECT_TRUE(spawnable->_spawnAction->IsPerforming());
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_FALSE(spawnable->_spawnAction->IsPerforming());
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled());
    scene.RunFrames(FramesASecond / 2);
    EXPECT_TRUE(spawnable->_navMeshAgent->IsEnabled()) << "the agent goes on a while after the spawn effect";

    spawnable->ForceDespawn();
    EXPECT_TRUE(spawnable->_isDespawning);
    scene.RunFrames(5 * FramesASecond + 1);
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled()) << "the agent goes off when the delay ends";
    EXPECT_TRUE(spawnable->_spawnAction->IsPerforming());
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
    scene.RunFrames(4 * FramesASecond + 10);
    EXPECT_FALSE(IsLive(*spawnable)) << "the first request decides when it goes";

    spawnable->DespawnActionComplete();
    scene.RunFrames(10 * FramesASecond);
    EXPECT_EQ(handedBack, 1);
}

TEST_F(SpawnerSpawnable, StartsEveryReuseAsItsTemplateDoes)
{
    auto spawnable = SpawnDeer();
    spawnable->SetIsPersistent(true);
    scene.RunFrames(FramesASecond);
    EldrithGlobal::Instance->Despawn(spawnable->Owner());
    ASSERT_EQ(handedBack, 1);

    spawnable = SpawnDeer();
    EXPECT_FALSE(spawnable->GetIsPersistent());
    int spawnsComplete = 0;
    spawnable->_spawnAction->OnSpawnActionComplete.Add([&] { ++spawnsComplete; });
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_EQ(spawnsComplete, 1) << "an effect cut short by the hand-back does not block the next";

    spawnable->ForceDespawn();
    scene.RunFrames(2 * FramesASecond);
    EldrithGlobal::Instance->Despawn(spawnable->Owner());
    ASSERT_EQ(handedBack, 2);

    spawnable = SpawnDeer();
    EXPECT_FALSE(spawnable->_isDespawning);
    scene.RunFrames(2 * FramesASecond + 2);
    spawnable->ForceDespawn();
    scene.RunFrames(7 * FramesASecond + 5);
    EXPECT_FALSE(IsLive(*spawnable)) << "a delay cut short by the hand-back does not block the next";
    EXPECT_EQ(handedBack, 3);
}

TEST_F(SpawnerSpawnable, ADespawnDecidedDuringTheSpawnEffectWaitsForItsEnd)
{
    const auto spawnable = SpawnDeer();
    spawnable->SetDespawnDelay(0);
    spawnable->ForceDespawn();
    scene.RunFrames(FramesASecond);
    EXPECT_TRUE(IsLive(*spawnable));

    scene.RunFrames(3 * FramesASecond + 5);
    EXPECT_FALSE(IsLive(*spawnable));
    EXPECT_EQ(handedBack, 1);
}

TEST_F(SpawnerSpawnable, AnObjectPlacedInTheSceneIsShownAtOnceAndDestroyedWhenItGoes)
{
    const Ref<Object> placed = Instantiate(deer, {0, 0, 0}, Quat());
    const auto spawnable = placed->Get<Spawnable>();
    EXPECT_FALSE(placed->FindChild("Body")->Get<Renderer>()->IsEnabled()) << "a fader starts hidden";
    scene.RunFrames(1);
    EXPECT_TRUE(placed->FindChild("Body")->Get<Renderer>()->IsEnabled());
    EXPECT_FALSE(spawnable->_navMeshAgent->IsEnabled());
    scene.RunFrames(FramesASecond / 2 + 1);
    EXPECT_TRUE(spawnable->_navMeshAgent->IsEnabled());

    spawnable->OnDeath();
    scene.RunFrames(7 * FramesASecond + 5);
    EXPECT_FALSE(placed);
}

class SpawnerTimedDespawn : public SpawnerSpawnable {
protected:
    SpawnerTimedDespawn() : SpawnerSpawnable("TimedDespawn: {_despwnTime: 3}") {}
};

TEST_F(SpawnerTimedDespawn, DestroysAPlacedObjectAfterItsTime)
{
    const Ref<Object> placed = Instantiate(deer, {0, 0, 0}, Quat());
    placed->Get<TimedDespawn>()->_despwnTime = 1;
    scene.RunFrames(FramesASecond - 2);
    EXPECT_TRUE(placed);
    scene.RunFrames(4);
    EXPECT_FALSE(placed);
}

TEST_F(SpawnerTimedDespawn, SendsAPooledObjectThroughItsDespawnDelayAndEffect)
{
    const auto spawnable = SpawnDeer();
    scene.RunFrames(3 * FramesASecond + 1);
    EXPECT_TRUE(spawnable->_isDespawning);
    scene.RunFrames(7 * FramesASecond - 10);
    EXPECT_TRUE(IsLive(*spawnable));
    scene.RunFrames(15);
    EXPECT_FALSE(IsLive(*spawnable));
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
}  // namespace Quorvath
