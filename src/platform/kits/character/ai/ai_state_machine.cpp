#include "platform/kits/character/ai/ai_state_machine.h"

#include "platform/core/random.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/character/ai/patrol_route.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/navigation/navigation.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

/// Seconds between two looks around. Each AI has its own phase, which spreads a crowd's work over the frames.
constexpr float ThinkPeriod = 0.25f;
/// Seconds after which a stop that it has not reached is given up.
constexpr float LongestWalk = 60;
/// A new path is searched once the target has moved this many metres, plus this share of its distance.
constexpr float RepathDistance = 0.5f;
constexpr float RepathShare = 0.15f;
/// An attacker keeps at it until the target is this many ranges away.
constexpr float KeepAttackingFactor = 1.2f;
constexpr float AimTolerance = 20;
/// Seconds from coming in range to the first attack.
constexpr float ReactionTime = 0.3f;
constexpr float FleeStride = 12;
/// Degrees by which a flight may stray from straight away, which finds a way out of corners.
constexpr float FleeScatter = 60;
constexpr float MeshSearchDistance = 4;
/// Seconds for which one whom it saw die goes unnoticed: long enough to be revived and to get away from it.
constexpr float MourningTime = 20;
constexpr float AtPostDistance = 1;

Vec3 OnMesh(Vec3 point)
{
    return Navigation::NearestPoint(point, MeshSearchDistance).value_or(point);
}

/// To the target's skin, since the middle of a vehicle is out of anyone's reach.
float GapBetween(const Object& from, const Object& target)
{
    const Ref<Collider> skin = target.GetInChildren<Collider>();
    const Vec3 chest = AimPointOf(from);
    return Distance(chest, skin && !skin->isTrigger ? skin->ClosestPoint(chest) : AimPointOf(target));
}

}  // namespace

REFLECT_ENUM(AiState, Patrol, Chase, Attack, Flee, Dead);
REFLECT(AiStateMachine,
        FIELDS(noticedTags, sightRange, loseRange, hearingRange, obstacles, wanderRadius, restTime, state,
               onStateChanged),
        OPERATIONS(Reset));

void AiStateMachine::OnCreate()
{
    ai_ = Owner().Get<AiController>();
    fighter_ = ai_.As<CombatAi>();
}

void AiStateMachine::OnEnable()
{
    thoughtAt_ = Time::Now();
    thinkAt_ = thoughtAt_ + Random().Value() * ThinkPeriod;
}

void AiStateMachine::Reset()
{
    lostQuarry_ = {};
    if (ai_) {
        ai_->RemoveCurrentTarget();
        ai_->Stop();
    }
    waypoint_ = -1;
    moveOnAt_ = 0;
    isUnderWay_ = false;
    Enter(AiState::Patrol);
}

void AiStateMachine::OnFrame()
{
    if (!ai_)
        return;
    if (ai_->IsDead()) {
        Enter(AiState::Dead);
        return;
    }
    if (!ai_->IsControllerEnabled() || !ai_->CanAct())
        return;
    if (Time::Now() >= thinkAt_)
        Think();
    if (state == AiState::Attack && fighter_ && ai_->currentTarget)
        PressAttack();
}

void AiStateMachine::Enter(AiState next)
{
    if (std::exchange(state, next) == next)
        return;
    if (ai_)
        ai_->Stop();
    isUnderWay_ = false;
    moveOnAt_ = 0;
    attackAt_ = std::max(attackAt_, Time::Now() + ReactionTime);
    onStateChanged.Fire(state);
}

void AiStateMachine::Think()
{
    Sense();
    thoughtAt_ = Time::Now();
    thinkAt_ += ThinkPeriod * (1 + std::floor((thoughtAt_ - thinkAt_) / ThinkPeriod));

    if (!ai_->currentTarget)
        Patrol();
    else if (fighter_)
        Fight();
    else
        Flee();
}

void AiStateMachine::Sense()
{
    Ref<Object>& target = ai_->currentTarget;
    const auto isWithin = [this](const Object& other, float range) {
        return Distance(Owner().Position(), other.Position()) <= range;
    };
    if (IsAlive(target) && (loseRange <= 0 || isWithin(*target, loseRange)))
        return;
    if (target && !IsAlive(target)) {
        lostQuarry_ = target;
        lostAt_ = Time::Now();
    }
    target = {};

    // A player revived nearby is not set upon again by those who saw him fall.
    const bool mourns = lostQuarry_ && Time::Now() < lostAt_ + MourningTime;
    for (const std::string& tag : noticedTags) {
        const Ref<Object> other = FindByTag(tag);
        if (mourns && other == lostQuarry_)
            continue;
        if (other && isWithin(*other, sightRange) && IsAlive(other) && HasClearView(Owner(), *other, obstacles)) {
            target = other;
            return;
        }
    }
    const Gunshot& shot = *Gun::latestShot;
    if (!fighter_ && shot.time >= thoughtAt_ && shot.shooter && isWithin(*shot.shooter, hearingRange))
        target = shot.shooter;
}

void AiStateMachine::Patrol()
{
    Enter(AiState::Patrol);
    if (isUnderWay_ && !ai_->IsMoving()) {
        isUnderWay_ = false;
        moveOnAt_ = Time::Now() + Random().Value() * restTime;
    }
    if (Time::Now() < moveOnAt_)
        return;
    if (const std::optional<Vec3> stop = NextStop()) {
        ai_->MoveTo(*stop, false);
        isUnderWay_ = true;
        moveOnAt_ = Time::Now() + LongestWalk;
    }
}

std::optional<Vec3> AiStateMachine::NextStop()
{
    const Ref<PatrolRoute> route = ai_->patrolRoute;
    waypoint_ = route ? route->Next(waypoint_, Owner().Position()) : -1;
    if (waypoint_ >= 0)
        return At(route->points, waypoint_)->Position();
    if (ai_->patrolStyle == PatrolStyle::Wander) {
        const Vec2 offset = Random().InsideUnitCircle() * wanderRadius;
        return OnMesh(ai_->homePosition + Vec3(offset.x, 0, offset.y));
    }
    if (Length(Flat(ai_->homePosition - Owner().Position())) > AtPostDistance)
        return ai_->homePosition;
    return std::nullopt;
}

void AiStateMachine::Fight()
{
    const Object& target = *ai_->currentTarget;
    const float gap = GapBetween(Owner(), target);
    const float range = fighter_->AttackRange() * (state == AiState::Attack ? KeepAttackingFactor : 1);
    if (gap <= range && HasClearView(Owner(), target, obstacles)) {
        Enter(AiState::Attack);
        return;
    }

    const Vec3 point = target.Position();
    Enter(AiState::Chase);
    if (!ai_->IsMoving() || Distance(point, chasedPoint_) > RepathDistance + gap * RepathShare) {
        chasedPoint_ = point;
        ai_->MoveTo(OnMesh(point), true);
    }
}

void AiStateMachine::PressAttack()
{
    const Vec3 point = ai_->currentTarget->Position();
    ai_->Face(point);
    if (Time::Now() < attackAt_ || Angle(Flat(Owner().Forward()), Flat(point - Owner().Position())) > AimTolerance)
        return;
    attackAt_ = Time::Now() + fighter_->attackPause;
    fighter_->Attack();
}

void AiStateMachine::Flee()
{
    const Vec3 position = Owner().Position();
    const float away = Yaw(position - ai_->currentTarget->Position());
    Enter(AiState::Flee);
    if (ai_->IsMoving())
        return;
    const Quat heading = Euler(0, away + Random().Range(-FleeScatter, FleeScatter), 0);
    ai_->MoveTo(OnMesh(position + heading * WorldForward * FleeStride), true);
}

}  // namespace Quorvath
