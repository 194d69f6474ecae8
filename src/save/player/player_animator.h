#pragma once

#include "platform/animation/animator.h"
#include "platform/kits/character/player/player_controller.h"

namespace Quorvath {

/// Fills an empty reference with the animator of the scene's player, when there is one.
inline void CatchPlayerAnimator(Ref<Animator>& animator)
{
    if (const auto player = animator ? nullptr : Find<PlayerController>())
        animator = player->animator ? player->animator : player->Owner().Get<Animator>();
}

}  // namespace Quorvath
