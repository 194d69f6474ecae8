/*
 * Checks how SDL events turn into named inputs, for keys, pads and fingers. Most tests build the
 * event by hand and give it to FeedEvent; the plug-in test attaches a virtual pad and lets SDL
 * produce the events. Either way a frame has to run before the inputs are read.
 */
#include "app/desktop/devices.h"

#include <SDL.h>

#include "app/desktop/window.h"
#include "platform/input/input.h"
#include "support/test_scene.h"

namespace Quorvath::Desktop {
namespace {

TEST(Devices, KeysReachTheirNames)
{
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_W, "W"},
        {SDL_SCANCODE_0, "Alpha0"},
        {SDL_SCANCODE_LEFT, "LeftArrow"},
        {SDL_SCANCODE_LSHIFT, "LeftShift"},
        {SDL_SCANCODE_LCTRL, "LeftControl"},
        {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
    };
    TestScene scene;
    // A key outside the table goes in first, and the named keys must still be heard after it.
    FeedEvent({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_MUTE}}});
    for (const auto& [key, name] : cases) {
        FeedEvent({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {key}}});
        scene.RunFrames(1);
        EXPECT_TRUE(Input::Pressed(name)) << name;
    }
}

TEST(Devices, APadTakesOverBeyondItsDeadZoneAndLetsGoWhenUnplugged)
{
    TestScene scene;
    // 3000 out of 32767 is about 0.09, which must read as exactly 0 and not as a slight push.
    FeedEvent({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTX, .value = 3000}});
    // SDL's vertical axis is negative upwards, so the lowest value must come out as +1.
    FeedEvent({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32768}});
    FeedEvent(
        {.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_START, .state = SDL_PRESSED}});
    scene.RunFrames(1);
    EXPECT_EQ(Input::Device(), InputDevice::Joystick);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_TRUE(Input::Held("Start"));

    // No event returns the stick to its centre, so the zero below has to come from the removal
    // itself.
    FeedEvent({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED}});
    scene.RunFrames(1);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

/// Hands what SDL has heard to the named inputs, and runs a frame.
void FeedWhatCame(TestScene& scene)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        FeedEvent(event);
    scene.RunFrames(1);
}

TEST(Pads, OnePluggedInDuringPlayIsHeard)
{
    // The window of a test never has the focus, without which SDL keeps a pad's buttons to itself.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    TestScene scene;
    const Window window(Window::Place::OffScreen, Resolution());
    OpenDevices();
    FeedWhatCame(scene);

    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    // The arrival must be fed before the button is pressed: SDL_JoystickFromInstanceID finds only
    // a joystick that has been opened.
    FeedWhatCame(scene);
    // Attaching returns a device index, while the button call wants an opened joystick, hence the
    // way through the instance ID.
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad)),
                                 SDL_CONTROLLER_BUTTON_A, 1);
    FeedWhatCame(scene);
    EXPECT_EQ(Input::Device(), InputDevice::Joystick);
    EXPECT_TRUE(Input::Held("A", InputDevice::Joystick));

    // The button is still down at this point, so only the unplugging can release it.
    SDL_JoystickDetachVirtual(pad);
    FeedWhatCame(scene);
    EXPECT_FALSE(Input::Held("A", InputDevice::Joystick));
}

TEST(TouchScreen, FingersCountFromTheBottomLeft)
{
    TestScene scene;
    const Window window(Window::Place::OffScreen, Resolution());
    FeedEvent({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}});
    scene.RunFrames(1);
    EXPECT_EQ(Input::Device(), InputDevice::Mobile);
    ASSERT_EQ(Input::Touches().size(), 1U);
    // SDL gives fractions from the top left. In a window of 1280 by 720, x is 0.25 * 1280 = 320
    // and y is (1 - 0.25) * 720 = 540.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(320, 540));
}

}  // namespace
}  // namespace Quorvath::Desktop
