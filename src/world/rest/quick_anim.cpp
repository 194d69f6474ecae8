/*
 * Passes animation requests from bindings to one stored animator. A single name serves as state,
 * bool, trigger or integer parameter, so the animator and the name must both be set before an
 * operation is called.
 */
#include "world/rest/quick_anim.h"

#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/player_animator.h"

namespace Quorvath {

REFLECT(vQuickAnim, FIELDS(player, curAnimation),
        OPERATIONS(Player_Catch, Player_Find, Animation_Set, Animation_Play, Set_Bool, Set_Trigger, Set_Int, Clear));

void vQuickAnim::Player_Find()
{
    CatchPlayerAnimator(player);
}

void vQuickAnim::Animation_Play()
{
    PlayIfSet(player, curAnimation);
}

void vQuickAnim::Set_Bool(bool status)
{
    Forward(player, &Animator::SetBool, curAnimation, status);
}

void vQuickAnim::Set_Trigger()
{
    // Clearing the trigger first drops a request that the animator has not consumed yet.
    Forward(player, &Animator::ResetTrigger, curAnimation);
    Forward(player, &Animator::SetTrigger, curAnimation);
}

void vQuickAnim::Set_Int(int newInt)
{
    Forward(player, &Animator::SetInteger, curAnimation, newInt);
}

void vQuickAnim::Clear()
{
    player = {};
    curAnimation.clear();
}

}  // namespace Quorvath
