#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

enum class UiEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Select,
    Deselect,
    Submit,
    Cancel
};

/// Runs callbacks when something happens to its object. The pointer's events come also from the objects below it.
class EventTrigger : public Component {
public:
    struct Entry {
        UiEvent event = UiEvent::PointerClick;
        Callbacks<> callback;
    };

    std::vector<Entry> triggers;

    /// Fires each entry of that kind.
    void Fire(UiEvent event);
    /// Fires the running trigger on an object, if there are both.
    static void Send(Ref<Object> object, UiEvent event);
};

}  // namespace Quorvath
