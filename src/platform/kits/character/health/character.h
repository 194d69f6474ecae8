#pragma once

#include <optional>

#include "platform/kits/character/health/health.h"

namespace Quorvath {

class Animator;
class Ragdoll;

/// The animator states that the kit plays. One that an animator lacks is passed over.
enum class Motion { Idle, Walk, Run, Sprint, Jump, Fall, Aim, Shoot, Reload, Attack, StrongAttack, Hit, Dead };

/// A living figure, the player or an AI: health that drives an animator and falls over at death.
class Character : public Health {
public:
    /// Found on the object or below it when left empty.
    Ref<Animator> animator;

    /// Plays a state once, over the walking and standing ones.
    void Perform(Motion motion);
    /// Neither dead nor lying on the ground.
    bool CanAct() const;
    /// Puts a figure that has fallen over back on its feet.
    void ResetRagdoll();

    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Shows how the figure stands or moves. A state that the game started plays on until it ends or the figure moves.
    void ShowGait(Motion gait);

    void React(const Damage& damage) override;
    void Die() override;
    void Revive() override;

    Ref<Ragdoll> ragdoll_;

private:
    bool MustPlayOn(int stateHash, Motion gait) const;
    /// Plays the state, or the nearest that the animator has. `restarts` begins it anew if it is playing already.
    void Play(Motion motion, bool restarts);

    Motion gait_ = Motion::Idle;
    /// The animator's state when `gait_` was last shown.
    std::optional<int> gaitHash_;
};

/// Where to aim at an object: a little above the middle of its collider, which on a character is the chest.
Vec3 AimPointOf(const Object& object);

/// Whether nothing solid on those layers stands between the aim points of the two.
bool HasClearView(const Object& from, const Object& to, LayerMask obstacles);

}  // namespace Quorvath
