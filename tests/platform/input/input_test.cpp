/*
 * Feeds raw device events to Input and checks what the game reads from it by logical name. Fed
 * values take effect when a frame runs, so each test feeds first, then advances its TestScene,
 * then asks. Trace turns the button state of successive frames into a string, which makes the
 * order of press, hold and release easy to compare.
 */
#include "platform/input/input.h"

#include "support/test_scene.h"

namespace Quorvath {
namespace {

constexpr InputDevice Keyboard = InputDevice::Keyboard;
constexpr InputDevice Pad = InputDevice::Joystick;

/// "P", "H" and "R" for pressed, held and released, frame by frame.
std::string Trace(TestScene& scene, std::string_view name, int frames)
{
    std::string trace;
    for (int frame = 0; frame < frames; ++frame) {
        scene.RunFrames(1);
        // Held is already true in the frame of the press, so Pressed has to be asked first.
        trace += Input::Pressed(name) ? 'P' : Input::Held(name) ? 'H' : Input::Released(name) ? 'R' : '.';
    }
    return trace;
}

TEST(Input, ButtonIsPressedHeldAndReleasedHoweverQuickTheTap)
{
    TestScene scene;
    Input::Feed(Keyboard, "E", 1);
    EXPECT_EQ(Trace(scene, "E", 4), "PHHH");
    Input::Feed(Keyboard, "E", 0);
    EXPECT_EQ(Trace(scene, "E", 3), "R..");

    // Four changes arrive before a single frame has run. They are played out one a frame, so that
    // no tap is lost, and Return shows up as Submit.
    for (const float value : {1.f, 0.f, 1.f, 0.f})
        Input::Feed(Keyboard, "Return", value);
    EXPECT_EQ(Trace(scene, "Submit", 5), "PRPR.");
}

TEST(Input, LogicalAxesAreMadeOfTheDevicesControls)
{
    const struct {
        InputDevice device;
        const char* control;
        float fed;
        const char* axis;
        float expected;
    } cases[] = {
        {Keyboard, "A", 1, "Horizontal", -1},
        {Keyboard, "UpArrow", 1, "Vertical", 1},
        {Keyboard, "W", 1, "VerticalArrow", 0},
        {Pad, "LeftAnalogVertical", -0.7f, "Vertical", -0.7f},
        {Pad, "D-Pad Left", 1, "D-Pad Horizontal", -1},
        {Pad, "A", 1, "Horizontal", 0},
        {InputDevice::Mobile, "Vertical", 5, "Vertical", 1},
    };
    for (const auto& [device, control, fed, axis, expected] : cases) {
        // A scene for each case keeps controls apart: the keyboard's A, still down from the first
        // case, would pull the pad's Horizontal to -1.
        TestScene scene;
        Input::Feed(device, control, fed);
        scene.RunFrames(1);
        EXPECT_EQ(Input::Axis(axis), expected) << control;
    }
}

TEST(Input, DeviceFollowsDeliberateUseOnly)
{
    TestScene scene;
    std::vector<InputDevice> changes;
    Input::DeviceChanged().Add([&](InputDevice device) { changes.push_back(device); });

    // A slight lean of the stick, 0.2, does not count as use of the pad.
    Input::Feed(Pad, "LeftAnalogVertical", 0.2f);
    scene.RunFrames(1);
    EXPECT_TRUE(changes.empty());

    Input::Feed(Pad, "X", 1);
    scene.RunFrames(1);
    EXPECT_TRUE(Input::Held("X"));
    EXPECT_FALSE(Input::Held("X", Keyboard));

    // Motions within a frame add up, 3 + 4 = 7, and are gone in the next frame without a release.
    Input::FeedMotion(Keyboard, "Mouse X", 3);
    Input::FeedMotion(Keyboard, "Mouse X", 4);
    // The release comes after the mouse motion, yet must not make the pad the current device
    // again.
    Input::FeedReleaseAll(Pad);
    scene.RunFrames(1);
    EXPECT_EQ(Input::Axis("Mouse X"), 7);
    EXPECT_TRUE(Input::Released("X", Pad));
    scene.RunFrames(1);
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(changes, (std::vector{Pad, Keyboard}));
}

TEST(Input, SwallowedPressIsHiddenThroughItsRelease)
{
    TestScene scene;
    Input::Feed(Keyboard, "Escape", 1);
    scene.RunFrames(3);
    Input::Swallow();
    // The release belongs to the swallowed press and shows as idle; the press after it is a new
    // one and is seen.
    Input::Feed(Keyboard, "Escape", 0);
    Input::Feed(Keyboard, "Escape", 1);
    EXPECT_EQ(Trace(scene, "Escape", 3), ".PH");
}

TEST(Input, BadInputReadsAsIdle)
{
    TestScene scene;
    Input::Feed(Keyboard, "Vertical", std::nanf(""));
    scene.RunFrames(1);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::Held("") || Input::Held("Nonesuch") || Input::Released("Nonesuch"));
    // Nonesuch is asked for twice but reported once.
    EXPECT_EQ(scene.TakeErrors("Nonesuch"), 1);
}

}  // namespace
}  // namespace Quorvath
