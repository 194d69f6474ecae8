/*
 * Steps the animators first and the clip players after them, each in its own Guarded call.
 * Animators with manualUpdate are passed over, and unscaledTime chooses the real frame time.
 */
#include "platform/animation/animation_pass.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace Quorvath {

void AnimationPass::Run(Pass /*pass*/)
{
    Census<Animator>::Visit([](Animator& animator) {
        if (!animator.manualUpdate)
            Guarded(animator, [&] { animator.Advance(animator.unscaledTime ? Time::RealDelta() : Time::Delta()); });
    });
    Census<ClipPlayer>::Visit([](ClipPlayer& player) { Guarded(player, [&] { player.Advance(Time::Delta()); }); });
}

}  // namespace Quorvath
