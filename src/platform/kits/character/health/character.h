#pragma once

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
    /// The middle of the chest.
    Vec3 Centre() const;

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
    bool IsPlayingOnce(Motion gait) const;
    void Play(Motion motion);

    Motion shown_ = Motion::Idle;
};

/// Where to aim at an object: a character's chest, or a little above anything else.
Vec3 AimPointOf(const Object& object);

}  // namespace Quorvath
