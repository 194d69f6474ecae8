#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class AiController;
class CombatAi;

enum class AiState { Patrol, Chase, Attack, Flee, Dead };

/// Decides for the AI controller on its object. One that can fight chases and attacks its target; any other flees.
class AiStateMachine : public Component {
public:
    /// Takes the first object with one of these tags as its target on sight. Without any it minds only who hurts it.
    std::vector<std::string> noticedTags;
    float sightRange = 18;
    /// Gives up a target beyond this distance; 0 never does.
    float loseRange = 40;
    /// One that cannot fight flees from shots fired within this distance.
    float hearingRange = 25;
    /// What it cannot see through.
    LayerMask obstacles = LayerMask::Of(Layers::Default);
    float wanderRadius = 15;
    /// Seconds that it rests, at most, at each stop of its patrol.
    float restTime = 3;

    AiState state = AiState::Patrol;
    Callbacks<AiState> onStateChanged;

    /// Back to patrolling, with no target, and ready to take up again one whom it saw die.
    void Reset();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Think();
    void Sense();
    void Enter(AiState next);
    void Patrol();
    std::optional<Vec3> NextStop();
    void Fight();
    void PressAttack();
    void Flee();

    Ref<AiController> ai_;
    Ref<CombatAi> fighter_;
    /// The last target that it saw dead, and when.
    Ref<Object> lostQuarry_;
    double lostAt_ = 0;
    double thinkAt_ = 0;
    double thoughtAt_ = 0;
    /// When it sets out for its next stop, whether or not it has reached this one.
    double moveOnAt_ = 0;
    double attackAt_ = 0;
    Vec3 chasedPoint_;
    int waypoint_ = -1;
    bool isUnderWay_ = false;
};

}  // namespace Quorvath
