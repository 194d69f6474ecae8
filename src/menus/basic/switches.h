#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Shows or hides one piece of the HUD, when it has one.
class HudHold : public Component {
public:
    static inline Ref<HudHold> instance;

    Ref<Object> hud;

    void OnCreate() override { instance = this; }

    void HUD_State(bool state);
};

/// Shows or hides the pointer that a pad steers.
class JoyMouse_Cont : public Component {
public:
    Ref<Object> cursor;
    bool locked = false;

    void Cursor_State(bool state);
    void LockState(bool state) { locked = state; }
};

}  // namespace Quorvath
