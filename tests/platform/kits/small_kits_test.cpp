/*
 * Gives each of several small kits a scene of its own, changes one thing at a time and compares
 * what can be seen from outside: paths, drawn characters, active objects, progress. Many of the
 * checks turn on time, and whether a kit follows the time scale decides the expected numbers.
 */
#include "platform/kits/impostor/impostor.h"
#include "platform/kits/loading/async_loader.h"
#include "platform/kits/look/look_animator.h"
#include "platform/kits/network/network.h"
#include "platform/kits/optimizer/distance_optimizer.h"
#include "platform/kits/pooling/pooling.h"
#include "platform/kits/popups/number_popup.h"
#include "platform/kits/transition/screen_transition.h"
#include "platform/kits/tween/tween.h"
#include "platform/render/camera.h"
#include "platform/ui/draw_list.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(Pooling, ReusesADespawnedCopyOnceHoweverOftenItWasDespawned)
{
    TestScene scene;
    scene.Load("[{name: Bubble, active: false}, {name: Shelf, position: [5, 0, 0]}]");
    const auto spawn = [&] { return Pooling::Spawn(scene.At("/Bubble"), {1, 2, 3}, {}, scene.At("/Shelf")); };

    const Ref<Object> first = spawn();
    // With true the copy stays under its shelf; the second, plain call still moves it to the pool.
    Pooling::Despawn(first, true);
    EXPECT_EQ(first->Path(), "/Shelf/Bubble");
    Pooling::Despawn(first);
    EXPECT_EQ(first->Path(), "/Pool/Bubble");
    // Moved away, so that the next spawn has to set the position again for the check to hold.
    first->SetPosition({});

    EXPECT_EQ(spawn(), first);
    EXPECT_TRUE(first->IsActive() && first->Parent() == scene.At("/Shelf"));
    EXPECT_TRUE(IsNear(first->Position(), {1, 2, 3}));
    // Despawned twice, the copy is still in the pool just once. It is in use again by now, so this
    // spawn has to make another.
    EXPECT_NE(spawn(), first);

    Pooling::Despawn(first);
    // A pooled copy may be destroyed from outside. The next spawn has to pass over it and give a
    // live one.
    DestroyNow(first);
    EXPECT_TRUE(spawn()->IsActive());
}

TEST(ScreenTransition, CoversAndUncoversInScaledTime)
{
    TestScene scene;
    const auto transition = scene.Add<ScreenTransition>();
    transition->profile.duration = 1;
    EXPECT_EQ(transition->Coverage(), 0);

    Time::SetScale(0.5f);
    transition->Play();
    // Set after Play, this leaves the running transition alone and counts from the next one. Half
    // a second at scale 0.5 is 0.25 s of a duration of 1, so a quarter is covered.
    transition->profile.invert = true;
    scene.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(transition->Coverage(), 0.25f);
    scene.RunSeconds(3);
    EXPECT_EQ(transition->Coverage(), 1);
    transition->Play();
    // Now inverted: 1.5 s at half speed is 0.75 of the way, which leaves 1 - 0.75 = 0.25 covered.
    scene.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(transition->Coverage(), 0.25f);
}

TEST(NumberPopup, ShowsWhileItLivesAndIsInFrontOfTheCamera)
{
    TestScene scene;
    scene.Add<Camera>();
    const auto popup = scene.Add<NumberPopup>([](NumberPopup& added) { added.prefix = "+$"; });
    const auto drawn = [] {
        DrawList list;
        BuildDrawList(list);
        return list.characters;
    };
    popup->Spawn({0, 0, 10}, 25);
    // This one is behind the camera, which looks along z from the origin, so its 7 is not drawn.
    popup->Spawn({0, 0, -10}, 7);
    EXPECT_EQ(drawn(), "+$25");
    scene.RunSeconds(popup->lifetime + 0.1);
    EXPECT_EQ(drawn(), "");
}

TEST(Tween, DelayStandsStillWithTheGame)
{
    TestScene scene;
    const auto owner = scene.Add<ImpostorCamera>();
    // The component merely owns the routine. The lambda captures nothing, as its temporary is gone
    // while the coroutine still waits.
    owner->Start("Wait", []() -> Routine { co_await Tween::Delay(1); }());
    // 1.1 s at scale 0 must use up none of the delay; the same time at scale 1 ends it.
    for (const float scale : {0.0f, 1.0f}) {
        EXPECT_TRUE(owner->HasRoutine("Wait"));
        Time::SetScale(scale);
        scene.RunSeconds(1.1);
    }
    EXPECT_FALSE(owner->HasRoutine("Wait"));
}

TEST(LookAnimator, TurnsTheHeadWithinItsLimitsAndBack)
{
    TestScene scene;
    scene.Load(R"(
- {name: Target, position: [3, 0, 3]}
- {name: Figure, rotation: [0, 90, 0], components: {LookAnimator: {objectToFollow: /Target}}, children: [{name: Head}]}
)");
    // The figure faces yaw 90. Targets 45 degrees to either side are looked at, giving 45 and 135.
    // The one straight behind and the one about 42 m away are given up, and the head turns back to
    // 90.
    const std::pair<Vec3, float> cases[] = {{{3, 0, 3}, 45}, {{-3, 0, 0}, 90}, {{3, 0, -3}, 135}, {{30, 0, -30}, 90}};
    for (const auto& [position, yaw] : cases) {
        scene.At("/Target")->SetPosition(position);
        scene.RunSeconds(1);
        EXPECT_NEAR(Yaw(scene.At("/Figure/Head")->Forward()), yaw, 0.1f);
    }
}

TEST(DistanceKits, EachMeasuresFromItsOwnCamera)
{
    TestScene scene;
    scene.Load(R"(
- {name: Near, components: {Camera: {depth: 1}, ImpostorCamera: {}}}
- {name: Far, position: [500, 0, 0], components: {Camera: {}}}
- {name: Stall, components: {DistanceOptimizer: {}}, children: [{name: Goods}, {name: Shutter, active: false}]}
- {name: Tree, components: {Impostor: {detail: Leaves, standIn: Blob}}, children: [{name: Leaves}, {name: Blob}]}
)");
    // Shutter starts inactive and is missing from every answer: coming near shows again what was
    // hidden for distance, not what was off before.
    const auto shown = [&] {
        scene.RunSeconds(0.3);
        std::string names;
        for (const char* path : {"/Stall/Goods", "/Stall/Shutter", "/Tree/Leaves", "/Tree/Blob"})
            names += scene.At(path)->IsActive() ? scene.At(path)->Name() : "";
        return names;
    };
    EXPECT_EQ(shown(), "GoodsLeaves");
    // This moves the optimizer's camera alone; the impostor still measures from Near until its own
    // mainCamera is set below.
    DistanceOptimizer::SetMainCamera(scene.At<Camera>("/Far"));
    EXPECT_EQ(shown(), "Leaves");
    scene.At<ImpostorCamera>("/Near")->mainCamera = scene.At<Camera>("/Far");
    EXPECT_EQ(shown(), "Blob");
    // With the far camera inactive, both kits fall back to the near one.
    scene.At("/Far")->SetActive(false);
    EXPECT_EQ(shown(), "GoodsLeaves");
}

TEST(AsyncLoader, HoldsTheLoadUntilTheSceneIsIn)
{
    TestScene scene;
    scene.Provide("scenes/Next", "objects: [{name: Arrived}]");
    const auto loader = scene.Add<AsyncLoader>([](AsyncLoader& added) { added.minimumTime = 1; });
    EXPECT_FALSE(AsyncLoader::CurrentLoad());
    loader->Load("Next");
    scene.RunSeconds(0.9);
    // An assertion, because the next line reads through the result. The load may not end before
    // minimumTime, 1 s, has passed.
    ASSERT_TRUE(AsyncLoader::CurrentLoad());
    EXPECT_FLOAT_EQ(AsyncLoader::CurrentLoad()->progress, 0.9f);
    scene.RunSeconds(0.2);
    EXPECT_TRUE(FindByPath("/Arrived"));
    EXPECT_FALSE(AsyncLoader::CurrentLoad());
}

TEST(Network, AsksTheHostOnceASecondAndOpensOnlyWebAddresses)
{
    TestScene scene;
    Network& network = Network::Get();
    EXPECT_TRUE(network.IsReachable());
    int probes = 0;
    // Fails the first time and succeeds from then on, so a second question within the same second
    // would show up as true.
    network.SetProbe([&] { return ++probes > 1; });
    EXPECT_FALSE(network.IsReachable() || network.IsReachable());
    scene.RunSeconds(1);
    EXPECT_TRUE(network.IsReachable());

    std::vector<std::string> opened;
    network.browser = [&](const std::string& address) { return !opened.emplace_back(address).empty(); };
    // The first address is opened; the other five, among them one without a host and one with a
    // space, each log an error.
    for (const char* address : {"https://example.org/a?b", "file:///etc/passwd", "-x", "", "http://", "http://a b"})
        network.OpenWebAddress(address);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b"});
    EXPECT_EQ(scene.TakeErrors("is not an http"), 5);
}

}  // namespace
}  // namespace Quorvath
