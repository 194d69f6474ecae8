/*
 * Tracks which triggers the player touches and runs one action at a time. Physics contacts stamp
 * each presence with the current step, and each frame first drops those with an old stamp, then
 * looks for a pressed button. An action runs from Perform to FinishAction, which a timer, the
 * game, a new action or disabling this component may call.
 */
#include "platform/kits/character/actions/player_actions.h"

#include "platform/animation/animator.h"
#include "platform/kits/character/actions/action_trigger.h"
#include "platform/kits/character/player/combat_input.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr std::string_view Finishing = "FinishAfter";

}  // namespace

REFLECT(PlayerActions, OPERATIONS(Perform, FinishAction, IsActing));

void PlayerActions::OnDisable()
{
    FinishAction();
    while (!near_.empty())
        Leave(0, false);
}

int PlayerActions::PlaceOf(Ref<ActionTrigger> trigger) const
{
    const auto found =
        std::find_if(near_.begin(), near_.end(), [&](const Presence& in) { return in.trigger == trigger; });
    return found == near_.end() ? -1 : static_cast<int>(found - near_.begin());
}

void PlayerActions::Touch(Collider& other)
{
    const Ref<ActionTrigger> trigger = other.Owner().Get<ActionTrigger>();
    if (!trigger)
        return;
    // With a rigid body the player also hears of what its sensors touch, which may be well out of reach.
    if (const Ref<Collider> body = Owner().Get<Collider>();
        body && !body->WorldBounds().Intersects(other.WorldBounds()))
        return;
    if (const int place = PlaceOf(trigger); place >= 0) {
        At(near_, place).lastStep = step_;
        return;
    }
    // Listed before the callback fires, so that a trigger destroyed by it can still be found and
    // left.
    near_.push_back({trigger, step_});
    trigger->occupant_ = this;
    trigger->onPlayerEnter.Fire(Owner());
    // Tested again, since the callback may have changed things. This is the one automatic chance:
    // later touches return above, so a player who is busy on entry must leave and come back, or
    // press the button.
    if (trigger && trigger->isAutomatic && trigger->IsRunning() && MayAct())
        Perform(trigger);
}

void PlayerActions::LeaveUntouched()
{
    // The place moves on only past an entry that stays, since Leave erases and the next one slides
    // into its place.
    for (int place = 0; place < Count(near_);) {
        const Presence presence = At(near_, place);
        // A trigger last touched in step 7 is left once step 8 has passed without a touch. Frames
        // between two steps change nothing. One that is gone or switched off was not walked out
        // of, so it gets no exit event.
        const bool isThere = presence.trigger && presence.trigger->Owner().IsActive();
        if (isThere && presence.lastStep == step_)
            ++place;
        else
            Leave(place, isThere);
    }
}

void PlayerActions::Leave(int index, bool walkedOut)
{
    const Ref<ActionTrigger> trigger = At(near_, index).trigger;
    // Erased before any callback, so that a nested call cannot leave it twice.
    near_.erase(near_.begin() + index);
    if (trigger)
        trigger->occupant_ = nullptr;
    if (trigger && walkedOut)
        trigger->onPlayerExit.Fire(Owner());
    if (trigger)
        trigger->onOutOfReach.Fire(Owner());
}

void PlayerActions::Forget(ActionTrigger& trigger)
{
    if (const int place = PlaceOf(trigger); place >= 0)
        Leave(place, false);
}

void PlayerActions::OnFrame()
{
    LeaveUntouched();
    // On a pad, the press that closes a menu is the action button too.
    const bool mayAct = MayAct();
    // The player must be free in two frames running. If a menu closes in frame 10, a press counts
    // from frame 11.
    if (!std::exchange(couldAct_, mayAct) || !mayAct)
        return;
    // Of several triggers with the same button, the one entered first wins.
    const auto pressed = std::find_if(near_.begin(), near_.end(), [](const Presence& in) {
        return in.trigger && in.trigger->IsRunning() && in.trigger->actionInput.WasPressed();
    });
    if (pressed != near_.end())
        Perform(pressed->trigger);
}

bool PlayerActions::MayAct() const
{
    const Ref<CombatInput> input = Owner().Get<CombatInput>();
    return !isActing_ && (input ? input->IsFree() : IsAlive(Owner()));
}

void PlayerActions::Perform(Ref<ActionTrigger> trigger)
{
    FinishAction();
    if (const Ref<Object> spot = trigger->standPoint)
        Owner().SetPositionAndRotation(spot->Position(), spot->Rotation());
    if (const Ref<Animator> animator = Owner().GetInChildren<Animator>(); animator && !trigger->animation.empty())
        animator->Play(trigger->animation);

    current_ = trigger;
    SetActing(true);
    // Read before the callback, which may destroy the trigger or already finish the action.
    const bool endsManually = trigger->endsManually;
    const float duration = trigger->duration;
    trigger->onPressAction.Fire(Owner());
    if (isActing_ && !endsManually)
        Start(Finishing, FinishAfter(duration));
}

Routine PlayerActions::FinishAfter(float seconds)
{
    if (seconds > 0)
        co_await Seconds(seconds);
    FinishAction();
}

void PlayerActions::FinishAction()
{
    if (!isActing_)
        return;
    // Otherwise the timer of a 5 s action that the game ends after 2 s would cut off the next one
    // 3 s in.
    StopRoutine(Finishing);
    // Freed before the callback, which may thus start another action.
    SetActing(false);
    const Ref<ActionTrigger> trigger = std::exchange(current_, nullptr);
    if (trigger)
        trigger->onEndAction.Fire(Owner());
    if (!trigger || !trigger->destroyAfter)
        return;

    // Switched off first, so that no later step of this frame enters it again.
    trigger->Owner().SetActive(false);
    Destroy(trigger->Owner());
    if (const int place = PlaceOf(trigger); place >= 0)
        Leave(place, false);
}

void PlayerActions::SetActing(bool acting)
{
    isActing_ = acting;
    if (const Ref<PlayerController> controller = Owner().Get<PlayerController>())
        controller->isInCustomAction = acting;
}

}  // namespace Quorvath
