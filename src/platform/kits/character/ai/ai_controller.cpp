/*
 * Gives a character its legs, its post and its memory of who hurt it. MoveTo stores a goal, and
 * each frame checks for arrival, then shows the matching gait. On the navigation mesh the agent
 * does the walking; without one there, Advance turns and moves the object itself. Death stops it
 * and takes away its agent and solid colliders, and reviving switches on those that remain.
 */
#include "platform/kits/character/ai/ai_controller.h"

#include "platform/kits/character/ai/patrol_route.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

/// Roomy, since another may already stand on the spot.
constexpr float ArrivalDistance = 0.5f;

}  // namespace

REFLECT_ENUM(PatrolStyle, Idle, Wander);
REFLECT(AiController, BASE(Character),
        FIELDS(walkSpeed, runSpeed, turnSpeed, patrolRoute, patrolStyle, homePosition, startRotation, currentTarget,
               passiveToDamage, removeComponentsAfterDeath, onStruck),
        OPERATIONS(SetCurrentTarget, RemoveCurrentTarget, ReturnHome, DisableController, EnableController,
                   IsControllerEnabled, MoveTo, Stop, IsMoving));

void AiController::OnCreate()
{
    Character::OnCreate();
    agent_ = Owner().Get<NavAgent>();
    onReceiveDamage.Add(this, [this](const Damage& damage) { onStruck.Fire(this, damage); });
}

void AiController::OnEnable()
{
    Character::OnEnable();
    isMoving_ = false;
    // A pool may put it in its place only after showing it, so the first frame looks again.
    isJustPlaced_ = true;
    TakeHome();
}

void AiController::TakeHome()
{
    homePosition = Owner().Position();
    startRotation = Owner().Rotation();
    hasHome_ = true;
}

void AiController::ReturnHome()
{
    Stop();
    if (hasHome_)
        Owner().SetPositionAndRotation(homePosition, startRotation);
}

void AiController::DisableController()
{
    Stop();
    isControlled_ = false;
}

bool AiController::UsesAgent() const
{
    return agent_ && agent_->IsOnNavMesh();
}

void AiController::MoveTo(Vec3 point, bool run)
{
    // A point that is not finite would spoil the distances and, on the straight way, the object's
    // own position.
    if (!isControlled_ || !CanAct() || !IsFinite(point))
        return;
    isRunningThere_ = run;
    destination_ = point;
    isMoving_ = true;
    if (!UsesAgent())
        return;
    agent_->speed = run ? runSpeed : walkSpeed;
    agent_->angularSpeed = turnSpeed;
    // Arrival is measured to the goal that the agent reports, in case it differs from the point
    // asked for. If it refuses, Stop can clear the old path because isMoving_ is already set.
    if (agent_->SetDestination(point))
        destination_ = agent_->Destination();
    else
        Stop();
}

void AiController::Stop()
{
    // Only a move of its own clears the path, so a second call does nothing.
    if (std::exchange(isMoving_, false) && UsesAgent())
        agent_->ResetPath();
}

void AiController::Face(Vec3 point)
{
    // Flattened, so it turns without tilting; a point straight above or below gives no heading and
    // no turn. At 540 degrees a second, a frame of 1/60 s turns it by at most 9.
    const Vec3 heading = Normalized(Flat(point - Owner().Position()));
    if (heading != Vec3())
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
}

void AiController::OnFrame()
{
    // Done before Advance, so that the post is not a step away from where it was put. A
    // homePosition set by other code before this frame is overwritten.
    if (std::exchange(isJustPlaced_, false))
        TakeHome();
    if (isMoving_)
        Advance();
    // Comes after Advance, so the frame of arrival already shows it standing.
    ShowGait(!isMoving_ ? Stance() : isRunningThere_ ? Motion::Run : Motion::Walk);
}

void AiController::Advance()
{
    const Vec3 position = Owner().Position();
    const Vec3 remaining = Flat(destination_ - position);
    const bool usesAgent = UsesAgent();
    // Heights do not count toward arrival. An agent that has lost its path ends the move too, so
    // IsMoving does not stay true for good.
    if (Length(remaining) < ArrivalDistance || (usesAgent && !agent_->HasPath())) {
        Stop();
    } else if (!usesAgent) {
        Face(destination_);
        const float step = (isRunningThere_ ? runSpeed : walkSpeed) * Time::Delta();
        // Keeps its own height: from (0, 1, 0) toward (10, 4, 0) it heads for (10, 1, 0).
        Owner().SetPosition(MoveTowards(position, position + remaining, step));
    }
}

/// AIs do not hurt each other by accident: such deaths would be laid at the player's door.
bool AiController::IsProofAgainst(const Damage& damage) const
{
    const Ref<AiController> attacker = damage.sender ? damage.sender->Get<AiController>() : nullptr;
    // An AI's hit counts only against its current target; a stray one that strikes a bystander AI
    // does nothing.
    return attacker && attacker->currentTarget.Get() != &Owner();
}

void AiController::React(const Damage& damage)
{
    Character::React(damage);
    if (!CanAct())
        Stop();
    // The latest attacker replaces any earlier target.
    if (damage.sender && !passiveToDamage)
        currentTarget = damage.sender;
}

void AiController::Die()
{
    // Must come before SetSolid, which may destroy the agent whose path is to be cleared.
    Stop();
    Character::Die();
    SetSolid(false);
}

void AiController::Revive()
{
    Character::Revive();
    SetSolid(true);
}

void AiController::SetSolid(bool solid)
{
    const auto change = [&](Component& part) {
        part.SetEnabled(solid);
        if (!solid && removeComponentsAfterDeath)
            Destroy(part);
    };
    if (agent_)
        change(*agent_);
    for (const Ref<Collider>& collider : Owner().GetAll<Collider>())
        if (!collider->isTrigger)
            change(*collider);
}

}  // namespace Quorvath
