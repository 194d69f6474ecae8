#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/callbacks.h"

// Callback lists that keep the argument they pass. Content writes them as plain lists of bindings.
namespace Quorvath {

struct AnimatorEvent : Callbacks<Ref<Animator>> {
    Ref<Animator> tempAnim;

    void CatchFrom(Ref<Object> player) { tempAnim = player ? player->Get<Animator>() : nullptr; }
    void Raise() const { Fire(tempAnim); }
};

struct AreaUnlockEvent : Callbacks<int> {
    int areaInt = 0;
};

struct LocationUnlockEvent : Callbacks<int> {
    int locInt = 0;
};

}  // namespace Quorvath
