#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// Turns the events fed between frames into the state that `Input` reports during the next one.
class InputState : public Service {
public:
    struct Control {
        /// What was fed under this very name.
        float fed = 0;
        float motion = 0;
        /// The above, together with the controls that it is made of.
        float value = 0;
        bool isHeld = false;
        bool wasHeld = false;
        bool isSwallowed = false;
        /// It went fully down or up in this frame.
        bool hasFlipped = false;
    };

    struct Event {
        enum class Kind { Value, Motion, Pointer, Touch, ReleaseAll };

        Kind kind;
        InputDevice device = InputDevice::Keyboard;
        int id = 0;
        float value = 0;
        /// Also carries the pointer's position.
        Touch touch;
    };

    InputState();

    void Queue(const Event& event) { queue_.push_back(event); }
    const Control& Read(InputDevice device, int id) { return ControlOf(device, id); }
    void Swallow();

    InputDevice Device() const { return device_; }
    void SetDevice(InputDevice device);

    Callbacks<InputDevice> deviceChanged;
    Vec2 pointer;
    bool hasPointerMoved = false;
    std::vector<Touch> touches;

private:
    void Run(Pass pass) override;
    Control& ControlOf(InputDevice device, int id);
    bool MustWait(const Event& event);
    /// Returns whether the event shows that the player is using its device.
    bool Apply(const Event& event);
    void Combine();

    /// Device by device.
    std::vector<Control> controls_;
    std::vector<Event> queue_;
    InputDevice device_ = InputDevice::Keyboard;
    bool isSettled_ = true;
};

}  // namespace Quorvath
