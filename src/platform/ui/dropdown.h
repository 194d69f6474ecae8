#pragma once

#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace Quorvath {

class DropdownList;

/// A choice of one among several texts.
class Dropdown : public Selectable, public SelectListener {
public:
    std::vector<std::string> options;
    Callbacks<int> onValueChanged;

    /// The index of the chosen option; 0 while there are none.
    int Value() const { return Limited(value_); }
    /// Keeps the value within the options, and notifies only when it changes.
    void SetValue(int value);
    /// The chosen option's text; empty while there are none.
    std::string_view Caption() const;

    /// Also takes the value back to 0, without notifying.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& added);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Close();

    /// Opens the list, or takes its marked option.
    void Activate() override;
    bool Steer(Heading heading) override;
    void OnSelect() override {}
    void OnDeselect() override { Close(); }
    void OnDisable() override { Close(); }
    void Draw(Painter& painter, const Rect& box) const override;

private:
    friend DropdownList;
    friend Reflection<Dropdown>;

    int Limited(int value) const;

    int value_ = 0;
    Ref<DropdownList> list_;
};

}  // namespace Quorvath
