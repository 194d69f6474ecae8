#pragma once

#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/callbacks.h"

namespace Quorvath {

/// The keyboard counts together with the mouse; `Mobile` is the touch screen.
enum class InputDevice { Keyboard, Joystick, Mobile };

enum class TouchPhase { Began, Moved, Ended };

/// Something that a finger did. Positions are pixels from the bottom left of the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// Buttons and axes by name, as they stood when the frame began; docs/ui.md lists the names. Any axis is also a button,
/// held beyond half its travel. An empty name reads as idle, and so does an unknown one, after one logged error.
namespace Input {

// These ask the current device, or the one that has the name when the current one has not.

bool Held(std::string_view name);
bool Pressed(std::string_view name);
bool Released(std::string_view name);
/// From -1 to 1, right and up being positive. The mouse's axes give this frame's movement and have no limit.
float Axis(std::string_view name);

// "A", "B", "X" and "Y" are keys as well as pad buttons, so a query can name the device.

bool Held(std::string_view name, InputDevice device);
bool Pressed(std::string_view name, InputDevice device);
bool Released(std::string_view name, InputDevice device);
float Axis(std::string_view name, InputDevice device);

/// The touch screen has every name, because an on-screen control can stand for any input.
bool Has(std::string_view name, InputDevice device);
/// The device that a query without one asks.
InputDevice DeviceOf(std::string_view name);

/// The device that the player used last.
InputDevice Device();
void SetDevice(InputDevice device);
Callbacks<InputDevice>& DeviceChanged();

/// In pixels from the bottom left of the screen.
Vec2 PointerPosition();
bool PointerMoved();
/// What the fingers did since the last frame, in order.
std::span<const Touch> Touches();

/// Hides whatever is held, or was let go in this frame, until it is next pressed: for a press that has been dealt with.
void Swallow();

// For hosts and on-screen controls. What is fed takes effect when the next frame begins, and makes its device the
// current one. A release that follows its press within one frame waits for the next.

/// A button is 1 or 0. The value stands until another is fed.
void Feed(InputDevice device, std::string_view name, float value);
/// Adds to "Mouse X", "Mouse Y" or "Mouse ScrollWheel" for one frame. The wheel counts notches.
void FeedMotion(InputDevice device, std::string_view name, float amount);
/// Moves the pointer, leaving the current device as it is, so a pad can steer it too.
void FeedPointer(Vec2 position);
void FeedTouch(const Touch& touch);
/// Lets go of everything: for a window that loses the keyboard, or a pad that is unplugged.
void FeedReleaseAll(InputDevice device);

/// What "Mouse X" and "Mouse Y" count for a movement of one pixel.
inline constexpr float MotionPerPixel = 0.1f;

}  // namespace Input
}  // namespace Quorvath
