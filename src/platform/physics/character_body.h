#pragma once

#include "platform/physics/collider.h"

namespace Quorvath {

/// An upright capsule that goes only where it is told to: it slides along walls, steps up kerbs and follows the ground
/// downhill. To teleport it, set its object's position.
class CharacterBody : public CapsuleCollider {
public:
    /// The steepest ground it stands on, in degrees.
    float slopeLimit = 50;
    /// The highest edge it walks up or down.
    float stepOffset = 0.35f;
    /// What stops it. Colliders on its own object and below never do.
    LayerMask solidLayers = ~LayerMask::Of(Layers::Triggers, Layers::BodyPart, Layers::HeadTrack, Layers::Water);

    /// Moves at once by as much of `motion` as there is room for, without gravity. Does nothing while switched off.
    void Move(Vec3 motion);
    /// Moves for one frame at a velocity whose height is ignored, and falls. Returns whether it is grounded.
    bool SimpleMove(Vec3 velocity);

    /// Whether the last move ended on ground that it can stand on.
    bool IsGrounded() const { return isGrounded_; }
    /// Whether the last move was stopped from above.
    bool HitCeiling() const { return hitCeiling_; }
    /// What the last move achieved, per second.
    Vec3 Velocity() const { return velocity_; }

private:
    bool isGrounded_ = false;
    bool hitCeiling_ = false;
    Vec3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace Quorvath
