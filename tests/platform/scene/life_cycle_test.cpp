/*
 * Drives objects and components through frames, scene changes and restarts, and checks the exact
 * order of their calls. Probes write each call into a shared diary as "Name.Call", and taking the
 * diary returns what was written since it was last taken, so each check covers just the steps
 * before it. Other tests look at errors, memory allocations, searches, copies and world poses.
 * Many expectations turn on whether a change acts at once or waits for the end of the frame.
 */
#include "platform/content/library.h"
#include "platform/content/scenes.h"
#include "platform/scene/probe_scene.h"
#include "support/allocations.h"

namespace Quorvath {
namespace {

TEST(LifeCycle, FollowsPriorityThenTheFileThroughEveryPartOfTheFrame)
{
    ProbeScene scene;
    scene.Load(R"(
- {name: A, components: {Probe: {}}, children: [{name: Off, active: false, components: {Probe: {}}}]}
- {name: B, components: {BusyProbe: {}}}
- {name: C, components: {Probe: {enabled: false}}}
)");
    // B comes first because BusyProbe has priority over Probe, although A is earlier in the file.
    // Off is inactive and not created yet, and C is created without being enabled.
    EXPECT_EQ(Probe::TakeDiary(), "B.Create B.Enable A.Create A.Enable C.Create");

    const auto a = scene.At<Probe>("/A");
    a->Start("End", a->NoteAfter(EndOfFrame(), "End"));
    a->CallLater("Tick", 0);
    // This only marks C. It is destroyed at the end of the frame, and without a Disable, since it
    // was never enabled.
    Destroy(scene.At("/C"));
    EXPECT_EQ(scene.DiaryOfFrames(1), "B.Start A.Start B.Step B.Frame A.Tick B.Late A.End C.Destroy");

    scene.At("/A/Off")->SetActive(true);
    scene.At("/A")->SetActive(false);
    scene.At("/A")->SetActive(true);
    EXPECT_EQ(Probe::TakeDiary(), "Off.Create Off.Enable A.Disable Off.Disable A.Enable Off.Enable");
    Time::SetScale(0);
    // At scale 0 no Step runs, but Frame and Late do. A was started before, so being enabled again
    // brings no second Start.
    EXPECT_EQ(scene.DiaryOfFrames(1), "Off.Start B.Frame B.Late");
}

TEST(LifeCycle, ComponentsMayComeAndGoDuringAPass)
{
    ProbeScene scene;
    const auto first = scene.Started<BusyProbe>("First");
    const auto second = scene.Started<BusyProbe>("Second");
    const auto third = scene.Started<BusyProbe>("Third");
    Time::SetScale(0);
    // Changes the set of components while the Frame pass walks over it, and ends by destroying the
    // very object whose call is running.
    first->react = [&](std::string_view call) {
        if (call != "Frame")
            return;
        DestroyNow(second);
        third->SetEnabled(false);
        third->SetEnabled(true);
        Object::Create("New")->Add<BusyProbe>();
        DestroyNow(first->Owner());
    };
    // Third still gets its Frame exactly once, the destroyed ones get no more calls, and New waits
    // for the next frame to start.
    EXPECT_EQ(scene.DiaryOfFrames(1),
              "First.Frame Second.Disable Second.Destroy Third.Disable Third.Enable New.Create New.Enable "
              "First.Disable First.Destroy Third.Frame Third.Late");
    EXPECT_FALSE(first || second);
    EXPECT_EQ(scene.DiaryOfFrames(1), "New.Start Third.Frame New.Frame Third.Late New.Late");
}

TEST(LifeCycle, AFaultIsOneErrorAndTheFrameGoesOn)
{
    ProbeScene scene;
    const auto empty = scene.Started<BusyProbe>("Empty");
    const auto outside = scene.Started<BusyProbe>("Outside");
    // Both reactions fail in each of the 1000 frames, yet every fault is reported only once, with
    // the path and type of its component.
    empty->react = [&](std::string_view) { empty->object->SetActive(false); };
    outside->react = [&](std::string_view) { Slot(outside->rows, 0).number = 1; };
    scene.RunFrames(1000);
    empty->react = outside->react = {};

    EXPECT_EQ(scene.TakeErrors("/Empty (BusyProbe): an empty reference to Object was used"), 1);
    EXPECT_EQ(scene.TakeErrors("/Outside (BusyProbe): number 0 is outside a list of 0"), 1);
}

TEST(LifeCycle, ASteadyFrameAllocatesNothing)
{
    ProbeScene scene;
    scene.Provide("count", "{type: IntValue}");
    scene.Load("[{name: A, tag: Mark, components: {Probe: {onCount: [[!asset count, IntValue.Add]]}}}]");
    const auto probe = scene.At<Probe>("/A");
    // The probe is passed as a parameter because a coroutine keeps its parameters, while captures
    // would die with the temporary lambda.
    probe->Start("Loop", [](Ref<Probe> self) -> Routine {
        for (;; self->Pass(FindByName("A") && FindByTag("Mark") && Find<Noisy>())) {
            co_await Seconds(0.03f);
            co_await EndOfFrame();
        }
    }(probe));
    // The first frames may still allocate, for instance while buffers grow; counting starts after
    // them.
    scene.RunFrames(10);

    const std::int64_t before = AllocationCount();
    scene.RunFrames(100);
    EXPECT_EQ(AllocationCount(), before);
}

TEST(Objects, KeepTheirWorldPoseUnderANewParentAndRefuseNonsense)
{
    ProbeScene scene;
    scene.Load(
        "[{name: Arm, position: [0, 1, 0], rotation: [0, 90, 0], scale: [2, 2, 2]}, {name: Cup, position: [4, 1, 0]}]");
    const auto arm = scene.At("/Arm");
    const auto cup = scene.At("/Cup");

    cup->SetParent(arm);
    // Turned by 90 degrees, Arm has its local Z along world X, so Cup's offset of 4 becomes z = 4
    // / 2 = 2 under the scale of 2.
    EXPECT_TRUE(IsNear(cup->LocalPosition(), {0, 0, 2}));
    arm->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(IsNear(cup->Position(), {0, 1, -4}));
    EXPECT_TRUE(IsNear(cup->Scale(), {1, 1, 1}));

    // Cup is already below Arm, so this would close a loop. The refused calls leave the pose as it
    // was.
    EXPECT_THROW(arm->SetParent(cup), GameError);
    EXPECT_THROW(cup->SetPosition({0, NAN, 0}), GameError);
    EXPECT_TRUE(IsNear(cup->Position(), {0, 1, -4}));
}

TEST(Objects, AreFoundByNameTagAndInterfaceOnlyWhileActiveInTheScene)
{
    ProbeScene scene;
    // Ghost is only loaded as an asset. It shares its name and tag with B but must not turn up in
    // any search, not even one that includes inactive objects.
    scene.Provide("ghost", "{name: B, tag: Mark, components: {Probe: {}}}");
    scene.Load(R"(
- {name: A, tag: Mark, active: false, components: {Probe: {object: !asset ghost}}}
- {name: B, tag: Mark, components: {BusyProbe: {}}}
- {name: C, components: {Probe: {}}}
)");
    EXPECT_EQ(FindByTag("Mark"), scene.At("/B"));
    EXPECT_EQ(Find<Noisy>()->Noise(), "B");
    EXPECT_EQ(Find<Noisy>(Inactive::Include)->Noise(), "A");
    // B counts as well as C, so a search for Probe also finds a BusyProbe.
    EXPECT_EQ(FindAll<Probe>().size(), 2U);
    EXPECT_FALSE(FindByName("A"));
    EXPECT_EQ(FindByName("A", Inactive::Include), scene.At("/A"));

    scene.At("/B")->SetName("D");
    EXPECT_FALSE(FindByName("B"));
    EXPECT_FALSE(FindByName("B", Inactive::Include));
    DestroyNow(FindByName("D"));
    EXPECT_TRUE(FindAllByTag("Mark").empty());
    EXPECT_EQ(Find<Noisy>()->Noise(), "C");
}

TEST(Objects, ACopyPointsAtItsOwnPartsAndSharesWhatLiesOutside)
{
    ProbeScene scene;
    scene.Provide("count", "{type: IntValue}");
    scene.Provide("pair", R"(
components:
  Probe:
    noisy: Twin
    asset: !asset count
    rows: [{object: Twin}]
    onCount: [[Twin, Probe.Point, Twin]]
children: [{name: Twin, components: {Probe: {}}}]
)");
    const auto original = LoadAsset<Probe>("pair");
    const auto copy = Instantiate(original->Owner(), {1, 2, 3}, {})->Get<Probe>();
    // Loading the asset itself wrote nothing; these four calls are the copy's.
    EXPECT_EQ(Probe::TakeDiary(), "pair.Create pair.Enable Twin.Create Twin.Enable");

    // The new name tells the copy's Twin from the original's, so the checks below show which of
    // the two each reference leads to.
    copy->Owner().Child(0).SetName("Mine");
    copy->Pass(1);
    EXPECT_EQ(Probe::TakeDiary(), "Mine.AtMine");
    EXPECT_EQ(copy->noisy->Noise(), "Mine");
    EXPECT_EQ(copy->rows[0].object->Name(), "Mine");
    EXPECT_EQ(copy->asset, original->asset);

    copy->Owner().BroadcastMessage("Take", 5);
    copy->Owner().SendMessage("Tick", 5);
    copy->Owner().SendMessage("Unheard");
    // A broadcast reaches the object and its child, a sent message the object alone, and one that
    // nobody handles is ignored.
    EXPECT_EQ(Probe::TakeDiary(), "pair.Int5 Mine.Int5 pair.Tick");
}

TEST(Scenes, ChangeAtTheEndOfTheFrameAndSpareWhatIsKept)
{
    ProbeScene scene;
    scene.Provide("scenes/Next", "objects: [{name: N, components: {Probe: {}}}]");
    scene.Load("[{name: A, components: {Probe: {}}, children: [{name: Kept}]}]");
    const auto old = scene.At<Probe>("/A");
    // Kept leaves A for the top of the tree, which is why it outlives A and is found as "/Kept".
    scene.At("/A/Kept")->KeepAcrossScenes();
    Scenes::Get().unloading.Add(old.Get(), [&] { old->Note("Unloading"); });
    Scenes::Get().loaded.Add([&](const std::string& name) { scene.At<Probe>("/N")->Note("In" + name); });
    old->onCount.Add([] { Scenes::Get().Load("Next"); });
    old->react = [&](std::string_view call) { call == "Start" ? old->Pass(0) : void(); };

    // The load is asked for during Start, but A is removed only at the end of that frame. It is
    // still alive for the unloading call, and N already exists when the loaded call comes.
    EXPECT_EQ(scene.DiaryOfFrames(2), "A.Start A.Unloading A.Disable A.Destroy N.Create N.Enable N.InNext N.Start");
    EXPECT_FALSE(old);
    EXPECT_TRUE(FindByPath("/Kept"));
}

TEST(Scenes, LoadGraduallyAndLeaveTheOldOneAloneWhenTheNewOneIsWrong)
{
    ProbeScene scene;
    scene.Provide("scenes/Good", "objects: [{name: New}]");
    scene.Provide("scenes/Bad", "objects: [{name: New, components: {Nonesuch: {}}}]");
    scene.Load("[{name: Old}]");

    Scenes::Get().Load("Bad");
    scene.RunFrames(1);
    EXPECT_EQ(scene.TakeErrors("scenes/Bad:1: unknown type 'Nonesuch'"), 1);

    const auto load = Scenes::Get().LoadAsync("Good");
    // Holds the finished scene back: progress waits at 0.9 and the old scene stays until
    // activation is allowed.
    load->allowActivation = false;
    scene.RunFrames(5);
    EXPECT_EQ(load->progress, 0.9f);
    // That New is missing also shows that the failed load of Bad left nothing behind.
    EXPECT_TRUE(FindByName("Old") && !FindByName("New") && !load->isDone);
    load->allowActivation = true;
    scene.RunFrames(1);
    EXPECT_TRUE(!FindByName("Old") && FindByName("New") && load->isDone);
}

TEST(Engine, QuitsWithEveryObjectAliveAndLaunchesAfresh)
{
    // C++ initialises this variable only once, so the 3 found after the restart comes from Static
    // setting its value back.
    static Static<int> visits(3);
    ProbeScene scene;
    const auto probe = scene.Started("A");
    ++*visits;
    Time::SetScale(0.5f);
    Engine::Current().quitting.Add(probe.Get(), &Probe::Tick);
    Engine::Current().RequestQuit();
    // The quitting call comes once although three frames were asked for, and A is neither disabled
    // nor destroyed by it.
    EXPECT_EQ(scene.DiaryOfFrames(3), "A.Tick");

    scene.Restart();
    scene.Started("B");
    EXPECT_FALSE(probe);
    EXPECT_EQ(*visits, 3);
    EXPECT_EQ(Time::Ticks(), 20'000);
}

}  // namespace
}  // namespace Quorvath
