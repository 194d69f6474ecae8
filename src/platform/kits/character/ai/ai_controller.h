#pragma once

#include "platform/kits/character/health/character.h"

namespace Quorvath {

class NavAgent;
class PatrolRoute;

/// What an AI without a route does while nothing disturbs it.
enum class PatrolStyle { Idle, Wander };

/// The body of an AI: health, a target, and legs on the navigation mesh. By itself it is a civilian or an animal. An
/// `AiStateMachine` on the same object makes its decisions.
class AiController : public Character {
public:
    float walkSpeed = 1.5f;
    float runSpeed = 4;
    /// Degrees a second.
    float turnSpeed = 540;

    Ref<PatrolRoute> patrolRoute;
    PatrolStyle patrolStyle = PatrolStyle::Idle;
    /// Its post, where it idles or around which it wanders. Both are taken from where it stands each time it appears.
    Vec3 homePosition;
    Quat startRotation;

    /// Whom it fights or flees from: a character, a vehicle or any other object.
    Ref<Object> currentTarget;
    /// A hit does not make the attacker its target.
    bool passiveToDamage = false;
    /// The dead body loses its agent and colliders for good. Otherwise they are only disabled until it revives.
    bool removeComponentsAfterDeath = false;

    /// After each hit that it takes, with itself as the first argument.
    Callbacks<Ref<AiController>, Damage> onStruck;

    void SetCurrentTarget(Ref<Object> target) { currentTarget = target; }
    void RemoveCurrentTarget() { currentTarget = {}; }

    /// Puts it at its post, turned as it started. One that has never appeared is there already.
    void ReturnHome();

    /// Stops it and its state machine until EnableController. It can still be hurt.
    void DisableController();
    void EnableController() { isControlled_ = true; }
    bool IsControllerEnabled() const { return isControlled_; }

    /// Walks or runs there: on the navigation mesh, or in a straight line when it has no agent on one.
    void MoveTo(Vec3 point, bool run);
    void Stop();
    bool IsMoving() const { return isMoving_; }
    /// Turns toward a point by one frame's worth.
    void Face(Vec3 point);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

protected:
    /// How it stands when it is not moving.
    virtual Motion Stance() const { return Motion::Idle; }

private:
    bool IsProofAgainst(const Damage& damage) const override;
    void React(const Damage& damage) override;
    void Die() override;
    void Revive() override;
    void TakeHome();
    bool UsesAgent() const;
    void Advance();
    void SetSolid(bool solid);

    Ref<NavAgent> agent_;
    Vec3 destination_;
    bool isControlled_ = true;
    bool isMoving_ = false;
    bool isRunningThere_ = false;
    bool hasHome_ = false;
    bool isJustPlaced_ = false;
};

}  // namespace Quorvath
