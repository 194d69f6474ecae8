#include "platform/physics/character_body.h"

#include "platform/physics/physics_world.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// The gap that it keeps to everything, so that sliding along a surface does not catch on it.
constexpr float Skin = 0.002f;
constexpr int MostSlides = 4;

/// One move of a capsule among the solids around it.
class Mover {
public:
    Mover(const CharacterBody& body, const Shape& capsule, const std::vector<const Proxy*>& solids)
        : capsule_(capsule),
          solids_(solids),
          stepOffset_(body.stepOffset),
          flatEnough_(std::cos(Radians(body.slopeLimit)))
    {}

    Vec3 Center() const { return capsule_.center; }

    /// Gets out of whatever has moved into it.
    void MakeRoom()
    {
        bool isClear = false;
        for (int round = 0; round < MostSlides && !std::exchange(isClear, true); ++round) {
            for (const Proxy* solid : solids_) {
                if (const auto gap = Geometry::GapBetween(capsule_, solid->shape); gap.distance < Skin / 2) {
                    capsule_.center += gap.normal * (Skin - gap.distance);
                    isClear = false;
                }
            }
        }
    }

    /// Goes over what is low enough: up, along, and down again.
    void Walk(Vec3 way)
    {
        const Vec3 start = capsule_.center;
        const float highestStep = start.y - capsule_.half.y - capsule_.radius + stepOffset_ + Skin;
        Advance(WorldUp * stepOffset_);
        const float lift = capsule_.center.y - start.y;
        Slide(way);
        const auto landing = Advance(-WorldUp * lift);
        if (landing && !(IsFlat(landing->normal) || (IsGround(*landing) && landing->point.y <= highestStep))) {
            capsule_.center = start;
            Slide(way);
        }
    }

    /// Moves level, taking slopes that are too steep for walls.
    void Slide(Vec3 way)
    {
        const Vec3 wanted = way;
        for (int slide = 0; slide < MostSlides && glm::dot(way, wanted) > 0; ++slide) {
            const auto hit = Advance(way);
            if (!hit)
                return;
            way = Along(IsFlat(hit->normal) ? hit->normal : Normalized(Flat(hit->normal)), hit->rest);
        }
    }

    /// Returns whether it was stopped.
    bool Rise(float height) { return Advance(WorldUp * height).has_value(); }

    /// Slips down what is too steep, and returns whether it came to stand.
    bool Fall(float depth)
    {
        Vec3 way = -WorldUp * depth;
        for (int slide = 0; slide < MostSlides; ++slide) {
            const auto hit = Advance(way);
            if (!hit)
                return false;
            if (IsGround(*hit))
                return true;
            way = Along(hit->normal, hit->rest);
        }
        // Wedged between steep sides, it must still be able to jump out.
        return true;
    }

    /// Goes down to ground that lies within `depth`, and otherwise stays.
    bool Settle(float depth)
    {
        const Vec3 start = capsule_.center;
        if (const auto hit = Advance(-WorldUp * depth); hit && IsGround(*hit))
            return true;
        capsule_.center = start;
        return false;
    }

private:
    struct Hit : Geometry::Approach {
        const Shape* obstacle;
        /// The part of the way that is left.
        Vec3 rest;
    };

    static Vec3 Along(Vec3 normal, Vec3 way) { return way - normal * glm::dot(way, normal); }

    std::optional<Hit> Advance(Vec3 way)
    {
        const float length = Length(way);
        const Vec3 direction = Normalized(way);
        if (direction == Vec3())
            return std::nullopt;

        std::optional<Hit> first;
        for (const Proxy* solid : solids_) {
            if (const auto met =
                    Geometry::Sweep(capsule_, direction, first ? first->distance : length + Skin, solid->shape))
                first = Hit{*met, &solid->shape};
        }
        const float free =
            first ? std::clamp(first->distance + Skin / glm::dot(first->normal, direction), 0.0f, length) : length;
        capsule_.center += direction * free;
        if (first)
            first->rest = direction * (length - free);
        return first;
    }

    bool IsFlat(Vec3 normal) const { return normal.y >= flatEnough_; }

    /// On the edge of a kerb the contact leans, so there the surface just behind the edge decides.
    bool IsGround(const Hit& hit) const
    {
        constexpr float Probe = 0.02f;
        if (IsFlat(hit.normal))
            return true;
        const Vec3 behindEdge = hit.point + (WorldUp - Normalized(Flat(hit.normal)) / 2.0f) * Probe;
        const auto surface = Geometry::Sweep(Shape::Sphere(behindEdge, 0), -WorldUp, 2 * Probe, *hit.obstacle);
        return surface && IsFlat(surface->normal);
    }

    Shape capsule_;
    const std::vector<const Proxy*>& solids_;
    float stepOffset_;
    float flatEnough_;
};

}  // namespace

REFLECT(CharacterBody, BASE(CapsuleCollider), FIELDS(slopeLimit, stepOffset, solidLayers),
        OPERATIONS(Move, SimpleMove, IsGrounded, Velocity));

void CharacterBody::Move(Vec3 motion)
{
    if (!IsFinite(motion))
        throw GameError(fmt::format("the motion given to {} is not finite", Owner().Path()));
    if (!IsRunning())
        return;

    const Shape capsule = WorldShape();
    Bounds reach = capsule.Box();
    reach.size += 2 * (Length(motion) + stepOffset + capsule.radius);
    Mover mover(*this, capsule, PhysicsWorld::Get().SolidsNear(reach, {solidLayers, Triggers::Ignore, &Owner()}));

    mover.MakeRoom();
    if (isGrounded_ && Flat(motion) != Vec3())
        mover.Walk(Flat(motion));
    else
        mover.Slide(Flat(motion));
    hitCeiling_ = motion.y > 0 && mover.Rise(motion.y);
    isGrounded_ = motion.y <= 0 && (mover.Fall(-motion.y) || mover.Settle(isGrounded_ ? stepOffset : Skin));

    const Vec3 achieved = mover.Center() - capsule.center;
    velocity_ = Time::Delta() > 0 ? achieved / Time::Delta() : Vec3();
    // Rounding alone must not count as a move, or standing still would not be free.
    if (Length(achieved) > Skin / 100)
        Owner().SetPosition(Owner().Position() + achieved);
}

bool CharacterBody::SimpleMove(Vec3 velocity)
{
    fallSpeed_ = (isGrounded_ ? 0 : fallSpeed_) - Physics::Gravity.y * Time::Delta();
    Move((Flat(velocity) - WorldUp * fallSpeed_) * Time::Delta());
    return isGrounded_;
}

}  // namespace Quorvath
