#pragma once

#include "platform/ui/selectable.h"

namespace Quorvath {

/// A box that is ticked or not.
class Toggle : public Selectable {
public:
    Callbacks<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Notifies only when the value changes.
    void SetIsOn(bool isOn);

    void Activate() override { SetIsOn(!isOn_); }
    void Draw(Painter& painter, const Rect& box) const override;

private:
    friend Reflection<Toggle>;

    bool isOn_ = false;
};

}  // namespace Quorvath
