/*
 * Checks when routines, delayed calls and callbacks run and end, by comparing the probes' diary
 * with an exact text. A test starts probes in a scene of its own, schedules or binds calls, and
 * then runs frames or fires. DiaryOfFrames clears the diary first, so entries from the setup do
 * not count.
 */
#include "platform/scene/probe_scene.h"

namespace Quorvath {
namespace {

// All four come due within the second frame, at 0.025, 0.03, 0.03 and 0.04 seconds, and wake in
// that order although Last was started first.
TEST(Routines, WakeEarliestFirstWithTiesInTheOrderScheduled)
{
    ProbeScene scene;
    const auto a = scene.Started("A");
    a->Start("Note", a->NoteAfter(Seconds(0.04f), "Last"));
    a->Start("Note", a->NoteAfter(Seconds(0.03f), "Tie"));
    a->CallLater("Tick", 0.03f);
    a->Start("Note", a->NoteAfter(RealSeconds(0.025f), "Real"));

    EXPECT_EQ(scene.DiaryOfFrames(1), "");
    EXPECT_EQ(scene.DiaryOfFrames(1), "A.Real A.Tie A.Tick A.Last");
}

TEST(Routines, AWaitOfNothingEndsInTheNextFrameEvenWhenTimeStands)
{
    ProbeScene scene;
    const auto a = scene.Started<BusyProbe>("A");
    Time::SetScale(0);
    a->Start("Note", a->NoteAfter(Seconds(0.001f), "Never"));
    a->react = [&](std::string_view call) {
        // The count lets just the first frame start the wait, which ends in the second frame
        // between OnFrame and OnLateFrame.
        if (call == "Frame" && a->count++ == 0)
            a->Start("Note", a->NoteAfter(Seconds(0), "Woke"));
    };
    EXPECT_EQ(scene.DiaryOfFrames(2), "A.Frame A.Late A.Frame A.Woke A.Late");
}

TEST(Routines, EndByNameOrWithTheirObjectWhileDelayedCallsGoOn)
{
    ProbeScene scene;
    const auto a = scene.Started("A");
    for (const char* name : {"Stopped", "Kept", "Stopped"})
        a->Start(name, a->NoteAfter(NextFrame(), name));
    // Both routines of that name end; disabling the probe ends none.
    a->StopRoutine("Stopped");
    a->SetEnabled(false);
    EXPECT_EQ(scene.DiaryOfFrames(1), "A.Kept");

    a->Start("Note", a->NoteAfter(NextFrame(), "Ended"));
    a->CallRepeatedly("Tick", 0, 0.05f);
    a->Owner().SetActive(false);
    // Deactivating the object ends the routine, but the repeated call goes on, at 0, 0.05 and 0.1
    // seconds.
    EXPECT_EQ(scene.DiaryOfFrames(5), "A.Tick A.Tick A.Tick");
    a->CancelCall("Tick");
    EXPECT_EQ(scene.DiaryOfFrames(5), "");
    EXPECT_THROW(a->CallLater("Nonesuch", 1), GameError);
}

Routine EndItself(Probe* probe, void (*end)(Probe&))
{
    co_await NextFrame();
    end(*probe);
    // Drops what the ending itself noted, such as Disable or Destroy, so that RanOn stands alone.
    Probe::TakeDiary();
    probe->Note("RanOn");
    co_await NextFrame();
    probe->Note("TooFar");
}

TEST(Routines, OneThatIsStoppedWhileItRunsEndsAtItsNextWait)
{
    void (*const endings[])(Probe&) = {
        [](Probe& probe) { probe.StopRoutine("End"); },
        [](Probe& probe) { DestroyNow(probe); },
        [](Probe& probe) { DestroyNow(probe.Owner()); },
        [](Probe& probe) {
            probe.Owner().SetActive(false);
            probe.Owner().SetActive(true);
        },
    };
    for (const auto end : endings) {
        ProbeScene scene;
        const auto a = scene.Started("A");
        a->Start("End", EndItself(a.Get(), end));
        EXPECT_EQ(scene.DiaryOfFrames(3), "A.RanOn");
    }
}

Routine Outer(Probe* probe)
{
    co_await probe->NoteAfter(NextFrame(), "First");
    co_await probe->NoteAfter(NextFrame(), "Fault");
    probe->Note("TooFar");
}

TEST(Routines, NestAndPassTheirFaultsUp)
{
    ProbeScene scene;
    const auto a = scene.Started("A");
    // The object field is empty, so following it throws out of Note, through NoteAfter and into
    // Outer, which never gets to TooFar.
    a->react = [&](std::string_view call) { call == "Fault" ? a->object->SetActive(true) : void(); };
    a->Start("Outer", Outer(a.Get()));

    EXPECT_EQ(scene.DiaryOfFrames(4), "A.First A.Fault");
    EXPECT_EQ(scene.TakeErrors("/A (Probe)"), 1);
    EXPECT_FALSE(a->HasRoutine("Outer"));
}

TEST(Routines, RepeatingCallsDoNotDriftInAnHourOfOddFrames)
{
    ProbeScene scene;
    const auto a = scene.Started("A");
    a->react = [&](std::string_view) { ++a->count; };
    a->CallRepeatedly("Tick", 0.1f, 0.1f);
    // Three frames make 100,000 microseconds, one interval, so 108,000 frames make 36,000 calls.
    for (int frame = 0; frame < 108'000; ++frame)
        Engine::Current().RunFrame(frame % 3 == 0 ? 33'334 : 33'333);
    EXPECT_EQ(a->count, 36'000);
    // The captured reference goes out of scope before the scene does, so a call noted during
    // teardown must not reach it.
    a->react = {};
}

TEST(Callbacks, MayBeChangedAndDestroyedWhileTheyFire)
{
    ProbeScene scene;
    const auto a = scene.Started("A");
    const auto b = scene.Started("B");
    auto list = std::make_unique<Callbacks<>>();
    list->Add([&] {
        list->Remove(a.Get(), &Probe::Tick);
        list->Add([&] { a->Note("Added"); });
        list.reset();
    });
    list->Add(a.Get(), &Probe::Tick);
    list->Add(b.Get(), &Probe::Tick);
    // Fire skips the removed binding, leaves the added one out of this round and still reaches
    // B.Tick after the list is gone.
    list->Fire();
    EXPECT_EQ(Probe::TakeDiary(), "B.Tick");
}

TEST(Callbacks, OneFaultyBindingSparesTheRestAndACircleIsCutOff)
{
    ProbeScene scene;
    scene.Load(R"(
- {name: A, components: {Probe: {onCount: [[., Probe.Point, null], [., Probe.Take], [., Probe.Take, "3"], [., Probe.Tick]]}}}
- {name: Loop, components: {Probe: {onCount: [[., Probe.Pass], [., Probe.Pass]]}}}
)");
    const auto a = scene.At<Probe>("/A");
    a->onCount.Add(a.Get(), [&] { a->Note("Listener"); });
    a->onCount.RemoveListeners();
    Probe::TakeDiary();
    // The null target fails alone. Take without an argument gets the fired 2, and the quoted 3
    // picks the string overload.
    a->Pass(2);
    EXPECT_EQ(Probe::TakeDiary(), "A.Int2 A.Text3 A.Tick");
    EXPECT_EQ(scene.TakeErrors("empty reference"), 1);

    // Each Pass fires two more, yet the circle is reported once.
    scene.At<Probe>("/Loop")->Pass(1);
    EXPECT_EQ(scene.TakeErrors("without end"), 1);
}

}  // namespace
}  // namespace Quorvath
