#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/theme.h"

namespace Quorvath {

/// A value within a range, shown as a track with a knob or as a bare bar.
class Slider : public Selectable {
public:
    bool wholeNumbers = false;
    /// Draws only a filled bar that takes no input, as for health or progress.
    bool isBar = false;
    Color fillColor = Theme::Accent;
    Callbacks<float> onValueChanged;

    float Value() const { return Limited(value_); }
    /// Keeps the value within the range, and notifies only when it changes. So do the range's setters.
    void SetValue(float value);
    float MinValue() const { return minValue_; }
    void SetMinValue(float minValue);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    /// Where the value lies in the range, from 0 to 1.
    float Fraction() const { return InverseLerp(minValue_, maxValue_, Value()); }

    void OnCreate() override;
    bool Steer(Heading heading) override;
    void Draw(Painter& painter, const Rect& box) const override;
    bool BlocksPointer() const override { return !isBar; }
    bool TakesPresses() const override { return !isBar; }
    bool KeepsDrags() const override { return isDragged_; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp() override { isDragged_ = false; }

private:
    friend Reflection<Slider>;

    float Limited(float value) const;
    void Change(float from, float to);
    void DrawBar(Painter& painter, const Rect& box) const;
    Rect Track(const Rect& box) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool isDragged_ = false;
};

}  // namespace Quorvath
