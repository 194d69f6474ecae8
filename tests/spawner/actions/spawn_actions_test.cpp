/*
 * Drives the fading, dissolving and scaling effects of spawned objects frame by frame and checks
 * both the look on the way and the events that are reported. A test loads an object with an
 * effect, attaches Reports to count its events, performs a spawn or despawn and runs frames. The
 * red material has to be provided before the object is loaded, as the scene text refers to it.
 * Timings are counted in frames, with two extra at the end of an effect so that rounding can't
 * leave it unfinished.
 */
#include "platform/render/renderer.h"
#include "spawner/actions/spawn_action_dissolver.h"
#include "spawner/actions/spawn_action_fader.h"
#include "spawner/actions/spawn_action_scaler.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// Matches the 0.02 s frame of the test scene, so lengths in seconds turn into frames: 2 s are 100.
constexpr int FramesASecond = 50;

/// Counts what an action reports.
struct Reports {
    int spawnStarted = 0;
    int spawnComplete = 0;
    int despawnStarted = 0;
    int despawnComplete = 0;

    // The listeners hold this object's address, so it must not be copied or moved, and it has to
    // exist for as long as the action raises events. Attach it before the first perform call, or
    // the start is missed.
    explicit Reports(BaseSpawnAction& action)
    {
        action.OnSpawnActionStarted.Add([this] { ++spawnStarted; });
        action.OnSpawnActionComplete.Add([this] { ++spawnComplete; });
        action.OnDespawnActionStarted.Add([this] { ++despawnStarted; });
        action.OnDespawnActionComplete.Add([this] { ++despawnComplete; });
    }
};

/// An object with two renderers, each with a material of its own, and the effect `Action` on it.
template <class Action>
Ref<Action> LoadTwoMaterialObject(TestScene& scene, std::string_view actionFields = "{}")
{
    scene.Load(fmt::format(R"(
- name: Deer
  components:
    {}: {}
  children:
    - name: Body
      components:
        MeshRenderer: {{materials: [!asset assets/red]}}
    - name: Antlers
      components:
        MeshRenderer: {{materials: [!asset assets/red]}}
)",
                           TypeName<Action>(), actionFields));
    return scene.At<Action>("/Deer");
}

void ProvideRedMaterial(TestScene& scene)
{
    scene.Provide("assets/red", "type: Material\ncolor: [1, 0, 0, 1]\n");
}

// Returns the renderer's own material and not the shared asset. Both renderers name the same
// asset, so checking the asset would say nothing about either of them.
Material& MaterialOf(TestScene& scene, std::string_view path)
{
    return *scene.At<Renderer>(path)->OwnMaterials().at(0);
}

TEST(SpawnerFader, FadesEveryMaterialInAndReportsOnceWhenTheLastIsDone)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto fader = LoadTwoMaterialObject<SpawnAction_Fader>(scene);
    const Reports reports(*fader);
    Material& body = MaterialOf(scene, "/Deer/Body");
    Material& antlers = MaterialOf(scene, "/Deer/Antlers");

    ASSERT_EQ(fader->Materials().materials.size(), 2U);
    EXPECT_FALSE(scene.At<Renderer>("/Deer/Body")->IsEnabled()) << "a faded object starts hidden";
    EXPECT_EQ(body.color.a, 0);

    fader->PerformSpawnAction();
    EXPECT_TRUE(scene.At<Renderer>("/Deer/Body")->IsEnabled());
    EXPECT_TRUE(body.IsTransparent());
    EXPECT_TRUE(fader->IsPerforming());
    // The fade in takes 2 s by default, so after 50 of its 100 frames the alpha is about 0.5.
    scene.RunFrames(FramesASecond);
    EXPECT_NEAR(body.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(antlers.color.a, 0.5f, 0.02f);
    EXPECT_EQ(body.color.r, 1) << "the fade keeps the colour";
    EXPECT_EQ(reports.spawnComplete, 0);

    scene.RunFrames(FramesASecond + 2);
    EXPECT_EQ(reports.spawnStarted, 1);
    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_FALSE(fader->IsPerforming());
    // A finished fade in must hand the materials back as opaque, with the colour they had at the
    // start.
    for (const Material* material : {&body, &antlers}) {
        EXPECT_EQ(material->color, Color(1, 0, 0, 1));
        EXPECT_EQ(material->renderQueue, Material::OpaqueQueue);
        EXPECT_FALSE(material->HasKeyword("_ALPHAPREMULTIPLY_ON"));
    }
}

TEST(SpawnerFader, IgnoresADespawnWhileItFadesIn)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto fader = LoadTwoMaterialObject<SpawnAction_Fader>(scene);
    const Reports reports(*fader);

    fader->PerformSpawnAction();
    scene.RunFrames(FramesASecond);
    // Comes half way through the fade in and is dropped, not queued: the 2 s that follow would be
    // enough to finish the fade in and begin a waiting despawn, yet none is reported.
    fader->PerformDespawnAction();
    scene.RunFrames(2 * FramesASecond);

    EXPECT_EQ(reports.despawnStarted, 0);
    EXPECT_EQ(reports.despawnComplete, 0);
    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_EQ(MaterialOf(scene, "/Deer/Body").color.a, 1);
}

TEST(SpawnerFader, FadesOutAndStaysTransparentUntilTheNextFadeIn)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto fader = LoadTwoMaterialObject<SpawnAction_Fader>(scene, "{_fadeOutLength: 1}");
    const Reports reports(*fader);
    Material& body = MaterialOf(scene, "/Deer/Body");
    // Puts the object straight into its shown state, so that the fade out starts from full alpha
    // without a fade in first.
    fader->FinalSpawnState();
    EXPECT_TRUE(scene.At<Renderer>("/Deer/Body")->IsEnabled());

    fader->PerformDespawnAction();
    scene.RunFrames(FramesASecond / 2);
    EXPECT_NEAR(body.color.a, 0.5f, 0.03f);
    bool performingWhenReported = false;
    // Records the state from within the event, since afterwards the effect is no longer running
    // and the order couldn't be seen.
    fader->OnDespawnActionComplete.Add([&] { performingWhenReported = fader->IsPerforming(); });
    scene.RunFrames(FramesASecond / 2 + 2);

    EXPECT_EQ(reports.despawnComplete, 1);
    EXPECT_TRUE(performingWhenReported) << "listeners still see the effect running";
    EXPECT_FALSE(fader->IsPerforming());
    EXPECT_EQ(body.color.a, 0);
    EXPECT_TRUE(body.IsTransparent());
    EXPECT_TRUE(scene.At<Renderer>("/Deer/Body")->IsEnabled());
}

TEST(SpawnerFader, SwitchedOffEffectsCompleteAtOnce)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto fader =
        LoadTwoMaterialObject<SpawnAction_Fader>(scene, "{_spawnActionEnabled: false, _despawnActionEnabled: false}");
    const Reports reports(*fader);

    // No frames run in this test, so both events have to be raised inside the call itself.
    fader->PerformSpawnAction();
    EXPECT_EQ(reports.spawnStarted, 1);
    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_TRUE(scene.At<Renderer>("/Deer/Body")->IsEnabled()) << "its object is shown without the effect";
    EXPECT_EQ(MaterialOf(scene, "/Deer/Body").color.a, 1);

    fader->PerformDespawnAction();
    EXPECT_EQ(reports.despawnStarted, 1);
    EXPECT_EQ(reports.despawnComplete, 1);
    EXPECT_FALSE(fader->IsPerforming());
}

TEST(SpawnerFader, AnObjectWithoutRenderersCompletesAtOnce)
{
    TestScene scene;
    const auto fader = scene.Add<SpawnAction_Fader>();
    const Reports reports(*fader);

    // With no material to wait for, completion must still be reported, or whoever waits for it
    // would wait for ever.
    fader->PerformSpawnAction();

    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_FALSE(fader->IsPerforming());
}

TEST(SpawnerFader, AnEffectCutShortByHandingBackLeavesItIdle)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto fader = LoadTwoMaterialObject<SpawnAction_Fader>(scene);
    const Reports reports(*fader);

    fader->PerformSpawnAction();
    scene.RunFrames(FramesASecond);
    // Switching the object off ends the effect without reporting completion. That is why two
    // starts and one completion are counted below, and why the second fade needs its full 2 s
    // again.
    scene.At("/Deer")->SetActive(false);
    EXPECT_FALSE(fader->IsPerforming());

    scene.At("/Deer")->SetActive(true);
    fader->PerformSpawnAction();
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_EQ(reports.spawnStarted, 2);
    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_EQ(MaterialOf(scene, "/Deer/Body").color.a, 1);
}

TEST(SpawnerDissolver, WaitsItsDelayThenDissolvesOverItsLength)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto dissolver =
        LoadTwoMaterialObject<SpawnAction_Dissolver>(scene, "{_dissolveDelay: 1, _dissolveLength: 2}");
    const Reports reports(*dissolver);
    Material& body = MaterialOf(scene, "/Deer/Body");
    EXPECT_TRUE(scene.At<Renderer>("/Deer/Body")->IsEnabled()) << "a dissolver hides nothing at creation";

    dissolver->PerformDespawnAction();
    // 48 frames are 0.96 s, just inside the 1 s delay, so nothing has dissolved. After 100 frames
    // the effect is 1 s into its 2 s length, at 0.5, and after 152 it has passed its end at frame
    // 150.
    scene.RunFrames(FramesASecond - 2);
    EXPECT_EQ(body.dissolve, 0);
    scene.RunFrames(FramesASecond + 2);
    EXPECT_NEAR(body.dissolve, 0.5f, 0.03f);
    EXPECT_EQ(reports.despawnComplete, 0);
    scene.RunFrames(FramesASecond + 2);
    EXPECT_EQ(body.dissolve, 1);
    EXPECT_EQ(MaterialOf(scene, "/Deer/Antlers").dissolve, 1);
    EXPECT_EQ(reports.despawnComplete, 1);
}

TEST(SpawnerDissolver, MaterialisesFromGoneToWhole)
{
    TestScene scene;
    ProvideRedMaterial(scene);
    const auto dissolver = LoadTwoMaterialObject<SpawnAction_Dissolver>(scene, "{_materializeLength: 1}");
    const Reports reports(*dissolver);
    Material& body = MaterialOf(scene, "/Deer/Body");

    dissolver->PerformSpawnAction();
    // The object is fully dissolved as soon as the call returns, before any frame runs, so it
    // never appears whole for a moment.
    EXPECT_EQ(body.dissolve, 1);
    scene.RunFrames(FramesASecond / 2);
    EXPECT_NEAR(body.dissolve, 0.5f, 0.03f);
    scene.RunFrames(FramesASecond / 2 + 2);

    EXPECT_EQ(body.dissolve, 0);
    EXPECT_EQ(reports.spawnComplete, 1);
    EXPECT_FALSE(dissolver->IsPerforming());
}

TEST(SpawnerScaler, GrowsToTheSpawnScaleAndShrinksWhileSinking)
{
    TestScene scene;
    const auto scaler = scene.Add<SpawnAction_Scaler>([](SpawnAction_Scaler& action) { action._minScale = 0.2f; });
    Object& deer = scaler->Owner();
    const Reports reports(*scaler);
    deer.SetPosition({0, 3, 0});
    // The scale that the object has when the spawn begins is the one it grows to, from _minScale
    // up. Half way that is (0.2 + 1.5) / 2 = 0.85.
    deer.SetLocalScale({1.5f, 1.5f, 1.5f});

    scaler->PerformSpawnAction();
    EXPECT_TRUE(IsNear(deer.LocalScale(), {0.2f, 0.2f, 0.2f}));
    scene.RunFrames(FramesASecond);
    EXPECT_NEAR(deer.LocalScale().y, 0.85f, 0.02f);
    scene.RunFrames(FramesASecond + 2);
    EXPECT_EQ(reports.spawnComplete, 1);
    // The effect ends without a final step to the exact target. At 99 of 100 frames the scale is
    // 0.2 + 1.3 * 0.99 = 1.487, so the check is a range and not an equality.
    EXPECT_GT(deer.LocalScale().x, 1.45f);
    EXPECT_LT(deer.LocalScale().x, 1.5f) << "the last frame's scale stays";
    EXPECT_FALSE(scaler->IsPerforming()) << "a scaler never marks itself running";

    scaler->PerformDespawnAction();
    scene.RunFrames(2 * FramesASecond + 2);
    EXPECT_EQ(reports.despawnComplete, 1);
    EXPECT_LT(deer.LocalScale().x, 0.25f);
    EXPECT_GT(deer.LocalScale().x, 0.2f);
    // The despawn also lowers the object by nearly 0.5, from 3 to just above 2.5, and stops short
    // of the end in the same way as the scale.
    EXPECT_NEAR(deer.Position().y, 2.5f, 0.02f);
    EXPECT_GT(deer.Position().y, 2.5f);
}

}  // namespace
}  // namespace Quorvath
