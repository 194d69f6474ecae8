#pragma once

#include <array>

#include "platform/scene/object.h"

namespace Quorvath {

enum class IkGoal { LeftHand, RightHand };

/// Where a hand should be, and how much that counts against the clips, from 0 to 1.
struct HandGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// Turns a figure's head and arms toward goals in the world. It finds the objects "Head", "LeftArm", "LeftHand",
/// "RightArm" and "RightHand" by name; an object between an arm and its hand is the elbow.
class InverseKinematics {
public:
    HandGoal leftHand;
    HandGoal rightHand;
    Vec3 lookAtPosition;
    float lookAtWeight = 0;

    HandGoal& Goal(IkGoal goal) { return goal == IkGoal::LeftHand ? leftHand : rightHand; }

    void Apply(Object& figure);
    /// Gives the joints back the rotations that they had before Apply.
    void Undo();

private:
    struct Arm {
        Ref<Object> shoulder;
        Ref<Object> hand;
    };

    struct Turned {
        Ref<Object> joint;
        Quat before;
    };

    void FindJoints(Object& figure);
    void Look(const Object& figure);
    void Reach(const Arm& arm, const HandGoal& goal);
    void Turn(Object& joint, Quat rotation, float weight);

    bool hasSearched_ = false;
    Ref<Object> head_;
    std::array<Arm, 2> arms_;
    std::vector<Turned> turned_;
};

}  // namespace Quorvath
