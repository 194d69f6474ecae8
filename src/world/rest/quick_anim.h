#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Animator;

/// Lets bindings play a state, or set a parameter, on the player's animator.
class vQuickAnim : public Component {
public:
    Ref<Animator> player;
    /// The state or parameter that the operations act on.
    std::string curAnimation;

    void Player_Catch(Ref<Animator> newPlay) { player = newPlay; }
    void Player_Find();
    void Animation_Set(const std::string& anim) { curAnimation = anim; }
    void Animation_Play();
    void Set_Bool(bool status);
    void Set_Trigger();
    void Set_Int(int newInt);
    void Clear();
};

}  // namespace Quorvath
