/*
 * Bends an already posed figure toward its goals. Apply looks the joints up once, then turns the
 * head, the left arm and the right arm. Each of these turns goes through Turn, which first records
 * the joint's local rotation, and the records pile up until Undo takes them back.
 */
#include "platform/animation/inverse_kinematics.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/descendants.h"

namespace Quorvath {
namespace {

/// How far a head turns away from the way the figure faces.
constexpr float MostHeadTurn = 80;

/// The angle between the sides a and b of a triangle; the nearest there is when no such triangle exists.
float CornerAngle(float a, float b, float opposite)
{
    // Sides of 1 and 1 with 2 or more opposite give 180 degrees, a straight arm; with 0 opposite
    // they give 0. A side without length counts as straight too.
    const float cosine = a * b > 0 ? (a * a + b * b - opposite * opposite) / (2 * a * b) : -1;
    return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

REFLECT_ENUM(IkGoal, LeftHand, RightHand);
REFLECT(HandGoal, FIELDS(position, rotation, positionWeight, rotationWeight));
REFLECT(InverseKinematics, FIELDS(leftHand, rightHand, lookAtPosition, lookAtWeight));

void InverseKinematics::Apply(Object& figure)
{
    if (std::max({lookAtWeight, leftHand.positionWeight, leftHand.rotationWeight, rightHand.positionWeight,
                  rightHand.rotationWeight}) <= 0)
        return;
    if (!std::exchange(hasSearched_, true))
        FindJoints(figure);
    Look(figure);
    Reach(arms_[0], leftHand);
    Reach(arms_[1], rightHand);
}

void InverseKinematics::Undo()
{
    // Newest first, so that a joint recorded more than once ends with its oldest rotation.
    for (; !turned_.empty(); turned_.pop_back()) {
        if (const Turned& last = turned_.back(); last.joint)
            last.joint->SetLocalRotation(last.before);
    }
}

void InverseKinematics::FindJoints(Object& figure)
{
    head_ = FindDescendant(figure, "Head");
    arms_[0] = {FindDescendant(figure, "LeftArm"), FindDescendant(figure, "LeftHand")};
    arms_[1] = {FindDescendant(figure, "RightArm"), FindDescendant(figure, "RightHand")};
}

void InverseKinematics::Look(const Object& figure)
{
    if (head_) {
        const Quat toward = LookRotation(lookAtPosition - head_->Position(), figure.Up());
        // The limit counts from the figure's rotation, not the head's: a goal 180 degrees behind
        // turns the head to 80 at full weight.
        Turn(*head_, RotateTowards(figure.Rotation(), toward, MostHeadTurn), lookAtWeight);
    }
}

void InverseKinematics::Reach(const Arm& arm, const HandGoal& goal)
{
    if (!arm.hand)
        return;
    if (arm.shoulder && arm.hand->IsWithin(*arm.shoulder) && goal.positionWeight > 0) {
        const Vec3 origin = arm.shoulder->Position();
        // The weight moves the target rather than weakening the turns: at 0.5 the arm reaches
        // fully for the point halfway between the posed hand and the goal.
        const Vec3 target = Lerp(arm.hand->Position(), goal.position, goal.positionWeight);

        // The elbow sets how far the hand is from the shoulder, and the shoulder in which direction.
        if (const Ref<Object> elbow = arm.hand->Parent(); elbow != arm.shoulder) {
            const Vec3 upper = origin - elbow->Position();
            const Vec3 lower = arm.hand->Position() - elbow->Position();
            const Vec3 bent = Normalized(glm::cross(upper, lower));
            const float opening = CornerAngle(Length(upper), Length(lower), Distance(origin, target));
            // Only the difference is turned: an elbow open at 120 degrees that needs 90 turns by
            // -30. A straight arm has no plane to bend in, so the elbow's right axis stands in.
            Turn(*elbow,
                 AngleAxis(opening - Angle(upper, lower), bent == Vec3() ? elbow->Right() : bent) * elbow->Rotation(),
                 1);
        }
        // The hand's position is read anew, because turning the elbow has moved it.
        Turn(*arm.shoulder, FromToRotation(arm.hand->Position() - origin, target - origin) * arm.shoulder->Rotation(),
             1);
    }
    // Comes last, since the turns above carry the hand's rotation along with them.
    Turn(*arm.hand, goal.rotation, goal.rotationWeight);
}

void InverseKinematics::Turn(Object& joint, Quat rotation, float weight)
{
    if (weight <= 0)
        return;
    turned_.push_back({joint, joint.LocalRotation()});
    joint.SetRotation(Slerp(joint.Rotation(), rotation, weight));
}

}  // namespace Quorvath
