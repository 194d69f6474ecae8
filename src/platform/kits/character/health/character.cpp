#include "platform/kits/character/health/character.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/kits/character/health/ragdoll.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr float BlendTime = 0.12f;
constexpr std::string_view DeadParameter = "isDead";

struct MotionState {
    std::string_view name;
    /// What is shown when the animator lacks this state; itself when nothing is.
    Motion standIn;
    // Must stay below name, since members are initialised in the order of their declaration.
    int hash = AnimatorHash(name);
};

/// In the order of `Motion`.
constexpr std::array<MotionState, 13> States{{
    {"Idle", Motion::Idle},
    {"Walk", Motion::Idle},
    {"Run", Motion::Walk},
    {"Sprint", Motion::Run},
    {"Jump", Motion::Idle},
    {"Fall", Motion::Jump},
    {"Aim", Motion::Idle},
    {"Shoot", Motion::Shoot},
    {"Reload", Motion::Reload},
    {"Attack", Motion::Attack},
    {"StrongAttack", Motion::Attack},
    {"Hit", Motion::Hit},
    {"Dead", Motion::Idle},
}};

const MotionState& StateOf(Motion motion)
{
    return States[static_cast<std::size_t>(motion)];
}

std::optional<Motion> MotionOf(int stateHash)
{
    for (std::size_t index = 0; index < States.size(); ++index)
        if (States[index].hash == stateHash)
            return static_cast<Motion>(index);
    return std::nullopt;
}

// Relies on the enum's order: Shoot, Reload, Attack, StrongAttack and Hit must stay next to each
// other.
bool PlaysOnce(Motion motion)
{
    return motion >= Motion::Shoot && motion <= Motion::Hit;
}

/// A state that loops, or that leads to another, never ends of itself.
bool HasEnded(const Animator& animator)
{
    const AnimatorLayer& layer = animator.controller->AllLayers().front();
    const AnimatorState& state = At(layer.states, layer.Find(animator.StateHash()));
    return !state.clip || (animator.NormalizedTime() >= 1 && !state.clip->loop && state.next.empty());
}

}  // namespace

REFLECT(Character, BASE(Health), FIELDS(animator), OPERATIONS(CanAct, ResetRagdoll));

void Character::OnCreate()
{
    Health::OnCreate();
    if (!animator)
        animator = Owner().GetInChildren<Animator>(Inactive::Include);
    ragdoll_ = Owner().Get<Ragdoll>();
}

void Character::OnEnable()
{
    // The animator and the ragdoll forget a death while the object is hidden.
    gaitHash_.reset();
    // The qualified call keeps an override of Die in a derived class from running again each time
    // a dead figure is shown.
    if (IsDead())
        Character::Die();
}

bool Character::CanAct() const
{
    return !IsDead() && !(ragdoll_ && ragdoll_->IsDown());
}

void Character::ResetRagdoll()
{
    if (ragdoll_)
        ragdoll_->Restore();
}

void Character::Perform(Motion motion)
{
    if (CanAct())
        Play(motion, true);
}

void Character::ShowGait(Motion gait)
{
    if (!animator || IsDead())
        return;
    const int playing = animator->StateHash();
    if ((gait == gait_ && playing == gaitHash_) || MustPlayOn(playing, gait))
        return;
    Play(gait, false);
    gait_ = gait;
    gaitHash_ = animator->StateHash();
}

// A single motion of the kit holds off any gait until it is over; a state that is not in the table
// holds off only Idle.
bool Character::MustPlayOn(int stateHash, Motion gait) const
{
    if (stateHash == 0)
        return false;
    if (const std::optional<Motion> own = MotionOf(stateHash))
        return PlaysOnce(*own) && animator->NormalizedTime() < 1 && !HasEnded(*animator);
    return gait == Motion::Idle && !HasEnded(*animator);
}

void Character::Play(Motion motion, bool restarts)
{
    if (!animator)
        return;
    // Without Sprint, Run and Walk, a sprint ends at Idle. An entry that stands in for itself ends
    // the search with nothing played.
    while (!animator->HasState(StateOf(motion).name)) {
        if (StateOf(motion).standIn == motion)
            return;
        motion = StateOf(motion).standIn;
    }
    if (restarts || animator->StateHash() != StateOf(motion).hash)
        animator->CrossFade(StateOf(motion).name, BlendTime);
}

void Character::React(const Damage& damage)
{
    if (damage.knocksDown && ragdoll_)
        ragdoll_->KnockDown();
    else
        Perform(Motion::Hit);
}

void Character::Die()
{
    if (animator)
        animator->SetBool(DeadParameter, true);
    // Does not restart the state if the animator is in it already.
    Play(Motion::Dead, false);
    if (ragdoll_)
        ragdoll_->Collapse();
}

void Character::Revive()
{
    if (animator)
        animator->SetBool(DeadParameter, false);
    ResetRagdoll();
}

Vec3 AimPointOf(const Object& object)
{
    constexpr float ChestHeight = 1.2f;
    constexpr float ShareAboveMiddle = 0.2f;

    const Ref<Collider> collider = object.Get<Collider>();
    // A trigger may be far larger than the body, so it is not measured.
    if (!collider || collider->isTrigger)
        return object.Position() + WorldUp * (object.Get<Health>() ? ChestHeight : 0);
    const Bounds bounds = collider->WorldBounds();
    // A collider 2 high with its middle at 1 gives 1 + 2 * 0.2 = 1.4.
    return bounds.center + WorldUp * (bounds.size.y * ShareAboveMiddle);
}

bool HasClearView(const Object& from, const Object& to, LayerMask obstacles)
{
    const auto hit = Physics::Linecast(AimPointOf(from), AimPointOf(to), {obstacles, Triggers::Ignore, &from});
    // The line ends inside the target, so a hit on the target or on a part of it does not block
    // the view.
    return !hit || hit->collider->Owner().IsWithin(to);
}

}  // namespace Quorvath
