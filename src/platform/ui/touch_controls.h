#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace Quorvath {

/// An on-screen control that feeds named inputs. It is there only while the touch screen is the current device.
class TouchControl : public Widget {
public:
    bool BlocksPointer() const override { return IsShown(); }
    bool TakesPresses() const override { return IsShown(); }
    bool KeepsDrags() const override { return true; }
    void OnDisable() override { OnPointerUp(); }

protected:
    static bool IsShown();
};

/// A thumb stick for two axes.
class TouchStick : public TouchControl {
public:
    std::string horizontal = "Horizontal";
    std::string vertical = "Vertical";

    void Draw(Painter& painter, const Rect& box) const override;
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp() override { Tilt({}); }

private:
    void Tilt(Vec2 tilt);

    Vec2 tilt_;
};

/// An unseen area in which a drag counts as movement of the mouse.
class TouchLookArea : public TouchControl {
public:
    std::string horizontal = "Mouse X";
    std::string vertical = "Mouse Y";
    float sensitivity = 1;

    void OnPointerDrag(const Pointer& pointer) override;
};

/// Holds its inputs down while a finger is on it.
class TouchButton : public TouchControl {
public:
    std::vector<std::string> inputs;
    std::string label;
    Ref<Sprite> icon;

    void Draw(Painter& painter, const Rect& box) const override;
    void OnPointerDown(const Pointer&) override { SetHeld(true); }
    void OnPointerUp() override { SetHeld(false); }

private:
    void SetHeld(bool isHeld);

    bool isHeld_ = false;
};

}  // namespace Quorvath
