/*
 * Turns SDL's events into values of named inputs. FeedEvent picks a helper by the kind of event;
 * the helper works out the name and the value and hands both to Input, so nothing is stored here.
 * The mouse is fed under the keyboard's device, and all pads share the joystick's. OpenDevices
 * must have started SDL's controller subsystem before pads are announced.
 */
#include "app/desktop/devices.h"

#include <SDL.h>

#include <array>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Quorvath::Desktop {
namespace {

/// Keys go by their place on the keyboard, so that W, A, S and D lie together in every layout.
std::string KeyName(SDL_Scancode key)
{
    // SDL calls these "Left Ctrl" and "Right Ctrl", which the steps below would turn into
    // "LeftCtrl" and "RightCtrl".
    switch (key) {
    case SDL_SCANCODE_LCTRL: return "LeftControl";
    case SDL_SCANCODE_RCTRL: return "RightControl";
    default: break;
    }
    std::string name = SDL_GetScancodeName(key);
    std::erase(name, ' ');
    // SDL numbers the digit keys 1 to 9 and then 0 in one run, so the range holds all ten: "1"
    // becomes "Alpha1". Those of the keypad lie outside it, and "Keypad 1" becomes "Keypad1".
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_0)
        return "Alpha" + name;
    // Right, left, down and up are neighbours as well: "Up" becomes "UpArrow".
    return key >= SDL_SCANCODE_RIGHT && key <= SDL_SCANCODE_UP ? name + "Arrow" : name;
}

void FeedKey(const SDL_KeyboardEvent& key)
{
    // Repeats are dropped, so a held key feeds a single 1 until its release feeds 0. KeyName makes
    // a name for whatever key is pressed, so names that Input does not have are sorted out here.
    if (const std::string name = KeyName(key.keysym.scancode); !key.repeat && Input::Has(name, InputDevice::Keyboard))
        Input::Feed(InputDevice::Keyboard, name, key.state == SDL_PRESSED ? 1 : 0);
}

void FeedPointer(int x, int y)
{
    // SDL counts rows from the top and Input from the bottom: at a height of 720, row 0 becomes
    // 719 and row 719 becomes 0.
    Input::FeedPointer(Vec2(x, Screen::Get().Height() - 1 - y));
}

void FeedMouseMotion(const SDL_MouseMotionEvent& motion)
{
    FeedPointer(motion.x, motion.y);
    Input::FeedMotion(InputDevice::Keyboard, "Mouse X", static_cast<float>(motion.xrel) * Input::MotionPerPixel);
    // The sign is turned for the same reason as in FeedPointer: SDL's yrel grows downward.
    Input::FeedMotion(InputDevice::Keyboard, "Mouse Y", static_cast<float>(-motion.yrel) * Input::MotionPerPixel);
}

void FeedMouseButton(const SDL_MouseButtonEvent& button)
{
    // SDL counts left, middle, right.
    constexpr std::array Names = {"Mouse0", "Mouse2", "Mouse1"};
    // The pointer goes first, so that the press is fed with the pointer already at the place of
    // the click.
    FeedPointer(button.x, button.y);
    if (HasSlot(Names, button.button))
        Input::Feed(InputDevice::Keyboard, Slot(Names, button.button), button.state == SDL_PRESSED ? 1 : 0);
}

void FeedPadButton(const SDL_ControllerButtonEvent& button)
{
    // In SDL's order. The button in the middle of a pad belongs to the system.
    constexpr std::array<std::string_view, 15> Names = {
        "A",  "B",  "X",        "Y",          "Back",       "",           "Start", "LeftStickClick", "RightStickClick",
        "LB", "RB", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
    // The empty name skips the system's button, and the check of the index skips buttons that SDL
    // numbers beyond the table.
    if (HasIndex(Names, button.button) && !At(Names, button.button).empty())
        Input::Feed(InputDevice::Joystick, At(Names, button.button), button.state == SDL_PRESSED ? 1 : 0);
}

void FeedPadAxis(const SDL_ControllerAxisEvent& axis)
{
    // In the order of SDL's axes.
    constexpr std::array Names = {
        "LeftAnalogHorizontal", "LeftAnalogVertical", "RightAnalogHorizontal", "RightAnalogVertical", "LT", "RT"};
    constexpr float DeadZone = 0.18f;
    // SDL's sticks count downward as positive, so both vertical axes are turned to make up
    // positive. The triggers are left as they are.
    const bool growsDownward = axis.axis == SDL_CONTROLLER_AXIS_LEFTY || axis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    const float travel = static_cast<float>(growsDownward ? -axis.value : axis.value) / SDL_JOYSTICK_AXIS_MAX;
    // The size of the travel is rescaled from the edge of the dead zone, so that the value does
    // not jump there, and then gets its sign back. A travel of -0.59 lies halfway between 0.18 and
    // 1, and is fed as -0.5.
    if (HasIndex(Names, axis.axis))
        Input::Feed(InputDevice::Joystick, At(Names, axis.axis),
                    std::copysign(InverseLerp(DeadZone, 1, std::abs(travel)), travel));
}

void FeedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase)
{
    // A laptop's touch pad has fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // SDL gives a finger's place in fractions of the window from the top left. A finger a quarter
    // of the way down lands at three quarters of the screen's height.
    if (device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        Input::FeedTouch(
            {static_cast<int>(finger.fingerId), phase, Vec2(finger.x, 1 - finger.y) * Screen::Get().Size()});
}

}  // namespace

void OpenDevices()
{
    // Otherwise SDL would send mouse events for each touch too, and one finger would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput();
    // A failure is only logged, since the keyboard and the mouse work without this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Pads cannot be used: {}", SDL_GetError());
}

void FeedEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_MOUSEMOTION: FeedMouseMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: Input::FeedMotion(InputDevice::Keyboard, "Mouse ScrollWheel", event.wheel.preciseY); break;

    // Pads that are there from the start are announced in the same way.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    // Here `which` is the lasting id of an opened pad, while in the event of an added one it is an
    // index of the device; hence the lookup. An unplugged pad can no longer report that its
    // buttons were let go, so they are released for it. This covers the whole joystick device,
    // other pads included.
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        Input::FeedReleaseAll(InputDevice::Joystick);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: FeedPadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: FeedPadAxis(event.caxis); break;

    case SDL_FINGERDOWN: FeedFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: FeedFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: FeedFinger(event.tfinger, TouchPhase::Ended); break;

    // A key or mouse button let go while another window has the focus may send no event here, and
    // would seem to be held for good.
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::FeedReleaseAll(InputDevice::Keyboard);
        break;
    default: break;
    }
}

}  // namespace Quorvath::Desktop
