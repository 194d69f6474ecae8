/*
 * Shows, spawns and retires cash bubbles by means of delayed calls made by name. A carried bubble
 * is switched on some time after its AI dies and goes back to its parent after a touch. A free
 * bubble is taken from a pool and returned by a touch or a timer, whichever comes first. Calls
 * still pending are cancelled in OnDisable, since pooled objects are used again.
 */
#include "game/cash/cash_bubbles.h"

#include "game/conventions.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/kits/pooling/pooling.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float FloatingHeight = 0.6f;
constexpr float LingerAfterTouch = 0.2f;

}  // namespace

REFLECT(EnableCashBubble, FIELDS(_controlAI, cashBubble, timeToEnable), OPERATIONS(CashBubbleOn));
REFLECT(DisableCashBubble, BASE(RemoveParentForTime), FIELDS(tagFilter));
REFLECT(SpawnCashBubble, FIELDS(cashBubblePrefab, myPool), OPERATIONS(CashBubbleSpawn));
REFLECT(DespawnCashBubble, FIELDS(isCashBubbleVisible, cashBubbleDespawnTime, tagFilter),
        OPERATIONS(CashBubbleDespawn));

void EnableCashBubble::OnStart()
{
    _controlAI = Owner().Get<AiController>();
}

void EnableCashBubble::OnFrame()
{
    const bool isDead = _controlAI->IsDead();
    // The exchange stores this frame's state and returns the last one, so a body that stays dead
    // schedules a single call. Coming back to life arms it again.
    if (!std::exchange(wasDead_, isDead) && isDead)
        CallLater("CashBubbleOn", timeToEnable);
}

void EnableCashBubble::CashBubbleOn()
{
    cashBubble->SetActive(true);
}

void EnableCashBubble::OnDisable()
{
    // Left pending, the bubble of this death would show over a pooled body in its next life, whichever pool took it.
    CancelCall("CashBubbleOn");
}

void DisableCashBubble::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tagFilter))
        CallLater("RestoreParent", LingerAfterTouch);
}

void SpawnCashBubble::OnStart()
{
    // The pool object must already be in the scene under this name, as the result is dereferenced
    // at once.
    myPool = *FindByName(CashBubblePoolName);
}

void SpawnCashBubble::CashBubbleSpawn()
{
    Pooling::Spawn(cashBubblePrefab, Owner().Position() + WorldUp * FloatingHeight, Owner().Rotation(), myPool);
}

void DespawnCashBubble::OnFrame()
{
    if (!std::exchange(isCashBubbleVisible, true))
        CallLater("CashBubbleDespawn", cashBubbleDespawnTime);
}

void DespawnCashBubble::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tagFilter))
        CashBubbleDespawn();
}

void DespawnCashBubble::CashBubbleDespawn()
{
    Pooling::Despawn(Owner(), true);
}

void DespawnCashBubble::OnDisable()
{
    // The call would go on in the pool, and cut short the bubble's next use.
    CancelCall("CashBubbleDespawn");
    // Clearing the flag lets OnFrame start a new timer on the next use.
    isCashBubbleVisible = false;
}

}  // namespace Quorvath
