/*
 * Moves an agent over the navigation mesh along a Detour corridor, the run of polygons from where
 * it stands to its goal. CatchUp squares the corridor with a changed mesh or an object moved from
 * outside. Advance steers towards the next corner, slides the corridor and sets the object to the
 * corridor's position. While linkEnd_ is set, the corridor is already at the link's far end and
 * only the object still crosses, so steering and shifting wait.
 */
#include "platform/navigation/walker.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace Quorvath {

Walker::Walker(NavAgent& owner) : agent(owner), mesh_(NavMesh::Get())
{
    // The corridor wants room for one polygon more than it is given.
    corridor_.init(NavRoute::Longest + 1);
}

Vec3 Walker::Position() const
{
    return glm::make_vec3(corridor_.getPos());
}

bool Walker::CatchUp()
{
    constexpr float Nudge = 0.5f;

    const bool isSameMesh = meshVersion_ == mesh_.Version();
    // A failed warp is not tried again until the mesh changes or the object moves.
    if (isSameMesh && (!isMoved_ || linkEnd_))
        return isOnMesh_;
    const Vec3 position = agent.Owner().Position();
    isMoved_ = false;
    if (isSameMesh && position == seenAt_)
        return isOnMesh_;

    // A small push slides along the mesh and keeps the path, while a larger jump warps and
    // searches anew.
    if (isSameMesh && isOnMesh_ && Distance(position, seenAt_) < Nudge) {
        Shift(position - seenAt_);
        return true;
    }
    // Asked first, as Warp clears the status. It leaves destination_ alone.
    const bool hadPath = HasPath();
    if (Warp(position - WorldUp * agent.baseOffset) && hadPath)
        HeadFor(destination_);
    return isOnMesh_;
}

void Walker::LeaveMesh()
{
    isOnMesh_ = false;
    meshVersion_ = -1;
    status_ = PathStatus::Invalid;
    velocity_ = {};
    linkEnd_.reset();
}

bool Walker::Warp(Vec3 position)
{
    LeaveMesh();
    meshVersion_ = mesh_.Version();
    SeeObject();
    if (const std::optional<NavSpot> spot = mesh_.Nearest(position, NavMesh::StartReach)) {
        corridor_.reset(spot->polygon, glm::value_ptr(spot->point));
        isOnMesh_ = true;
        PutObjectAt(spot->point);
    }
    return isOnMesh_;
}

void Walker::Move(Vec3 offset)
{
    // On a link, Shift would set the object down at the far end at once.
    if (IsFinite(offset) && !linkEnd_)
        Shift(offset);
}

bool Walker::HeadFor(Vec3 target)
{
    const NavRoute& route = mesh_.FindRoute({corridor_.getFirstPoly(), Position()}, target);
    if (route.status == PathStatus::Invalid)
        return false;
    corridor_.setCorridor(glm::value_ptr(route.end), route.polygons.data(), route.count);
    status_ = route.status;
    destination_ = route.end;
    return true;
}

void Walker::DropPath()
{
    const Vec3 position = Position();
    corridor_.reset(corridor_.getFirstPoly(), glm::value_ptr(position));
    status_ = PathStatus::Invalid;
    velocity_ = {};
}

const NavPath& Walker::Path()
{
    path_.status = status_;
    path_.corners.clear();
    if (HasPath())
        mesh_.Straighten(Position(), destination_,
                         {corridor_.getPath(), static_cast<std::size_t>(corridor_.getPathCount())}, path_.corners);
    // On a link, the corridor is already at the far end.
    if (HasPath() && linkEnd_)
        path_.corners.insert(path_.corners.begin(), agent.Owner().Position() - WorldUp * agent.baseOffset);
    return path_;
}

void Walker::CompleteLink()
{
    if (std::exchange(linkEnd_, std::nullopt))
        PutObjectAt(Position());
}

void Walker::Advance(const Crowding& crowding)
{
    constexpr float PushRate = 8;

    if (linkEnd_)
        return CrossLink();
    const Vec3 from = Position();
    const Vec3 way = IsWalking() ? Steer(crowding) : Vec3();
    // Steer has just begun a link and the corridor has jumped to its far end, so shifting now
    // would take the object along.
    if (linkEnd_)
        return;
    if (way == Vec3())
        velocity_ = {};
    // The push comes in by degrees: a frame of 0.02 s applies 16% of it, and one of 0.125 s or
    // more the whole.
    if (const Vec3 offset = way + crowding.push * Clamp01(PushRate * Time::Delta()); offset != Vec3())
        Shift(offset);
    if (way != Vec3())
        Face(Position() - from);
}

Walker::Leg Walker::NextLeg()
{
    constexpr int Sought = 3;
    constexpr float ShortcutPeriod = 0.5f;
    constexpr float ShortcutReach = 30;

    std::array<Vec3, Sought> corners;
    std::array<unsigned char, Sought> flags{};
    std::array<dtPolyRef, Sought> polygons{};
    const int count = corridor_.findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), Sought,
                                            mesh_.Query(), mesh_.Filter());
    if (count == 0)
        return {Position()};

    // The search goes from edge to edge, which leaves needless bends where tiles meet.
    sinceShortcut_ += Time::Delta();
    if (count > 1 && sinceShortcut_ > ShortcutPeriod) {
        sinceShortcut_ = 0;
        corridor_.optimizePathVisibility(glm::value_ptr(corners[1]), ShortcutReach, mesh_.Query(), mesh_.Filter());
    }

    Leg leg{corners[0], flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION ? polygons[0] : 0,
            std::numeric_limits<float>::infinity()};
    // The length stays infinite until the path's end is among the corners found, so the agent does
    // not brake for links or distant goals. With the first corner 2 away and the last 3 beyond it,
    // the length is 5.
    const Vec3 last = At(corners, count - 1);
    if (At(flags, count - 1) & DT_STRAIGHTPATH_END)
        leg.toEnd = Length(Flat(leg.corner - Position())) + Distance(leg.corner, last);
    return leg;
}

Vec3 Walker::Steer(const Crowding& crowding)
{
    const float delta = Time::Delta();
    const Leg leg = NextLeg();
    const Vec3 toCorner = Flat(leg.corner - Position());
    const float left = leg.toEnd - agent.stoppingDistance;
    if (left <= 0 || crowding.isGoalTaken) {
        DropPath();
        return {};
    }

    // Kept above 0, since 0 times an infinite `left` would make the root below NaN.
    const float acceleration = std::max(agent.acceleration, 0.01f);
    const Vec3 heading = Normalized(Normalized(toCorner) + crowding.swerve * Clamp01(left));
    // The highest speed from which the agent can still brake in time: with an acceleration of 8
    // and 1 left, the root of 16 is 4.
    const float wanted = std::min(std::max(agent.speed, 0.0f), std::sqrt(2 * acceleration * left));
    // Only the part of the old velocity along the new heading counts, so a right-angled turn
    // starts from standstill.
    const float speed = std::min(std::max(glm::dot(velocity_, heading), 0.0f) + acceleration * delta, wanted);
    velocity_ = heading * speed;

    if (leg.linkAhead && Length(toCorner) <= std::max(agent.radius, speed * delta)) {
        BeginLink(leg.linkAhead);
    } else if (left <= speed * delta) {
        // The last step is made here. DropPath clears velocity_, so zero is returned and Advance
        // does not move the agent twice.
        Shift(Normalized(toCorner) * left);
        DropPath();
    }
    return velocity_ * delta;
}

void Walker::BeginLink(dtPolyRef polygon)
{
    std::array<dtPolyRef, 2> sides{};
    Vec3 start;
    Vec3 end;
    if (corridor_.moveOverOffmeshConnection(polygon, sides.data(), glm::value_ptr(start), glm::value_ptr(end),
                                            mesh_.Query()))
        linkEnd_ = end;
    else
        DropPath();
}

void Walker::CrossLink()
{
    if (!agent.autoTraverseOffMeshLink || agent.isStopped)
        return;
    const Vec3 from = agent.Owner().Position() - WorldUp * agent.baseOffset;
    const Vec3 to = MoveTowards(from, Position(), agent.speed * Time::Delta());
    PutObjectAt(to);
    Face(to - from);
    if (to == Position())
        CompleteLink();
}

void Walker::Shift(Vec3 offset)
{
    const Vec3 target = Position() + offset;
    const int length = corridor_.getPathCount();
    // Detour slides the move along the mesh and may stop short of the target, so the object
    // follows the corridor, not the offset.
    corridor_.movePosition(glm::value_ptr(target), mesh_.Query(), mesh_.Filter());
    // Only a step off the path makes it longer.
    if (HasPath() && corridor_.getPathCount() > length)
        RejoinPath();
    PutObjectAt(Position());
}

void Walker::RejoinPath()
{
    // Fewer polygons than this ever meet at one point.
    constexpr int Looked = 16;
    constexpr float Touch = 0.001f;
    constexpr float Storey = 0.5f;

    const std::span<const dtPolyRef> path(corridor_.getPath(), static_cast<std::size_t>(corridor_.getPathCount()));
    const Vec3 position = Position();
    // Tries the farthest polygon first, to cut off as much as it can. If the path has become X, A,
    // B, C and the position touches B, what remains is B, C.
    for (int ahead = std::min(Count(path) - 1, Looked); ahead > 0; --ahead) {
        Vec3 nearest;
        mesh_.Query()->closestPointOnPoly(At(path, ahead), glm::value_ptr(position), glm::value_ptr(nearest), nullptr);
        const Vec3 gap = glm::abs(nearest - position);
        if (gap.x <= Touch && gap.z <= Touch && gap.y <= Storey) {
            // The corridor copies what it is given, which must not overlap its own.
            std::array<dtPolyRef, NavRoute::Longest> rest;
            // The corridor holds at most 513 polygons and `ahead` is at least 1, so the rest fits
            // into 512.
            const auto end = std::copy(path.begin() + ahead, path.end(), rest.begin());
            corridor_.setCorridor(corridor_.getTarget(), rest.data(), static_cast<int>(end - rest.begin()));
            return;
        }
    }
}

void Walker::PutObjectAt(Vec3 point)
{
    // SeeObject must come after the change of position, or CatchUp would take the walker's own
    // step for a push from outside.
    agent.Owner().SetPosition(point + WorldUp * agent.baseOffset);
    SeeObject();
}

void Walker::SeeObject()
{
    seenAt_ = agent.Owner().Position();
    isMoved_ = false;
}

void Walker::Face(Vec3 direction)
{
    // A direction straight up or down gives no heading, so the object keeps its rotation.
    if (agent.updateRotation && Normalized(Flat(direction)) != Vec3()) {
        Object& object = agent.Owner();
        object.SetRotation(
            RotateTowards(object.Rotation(), LookRotation(Flat(direction)), agent.angularSpeed * Time::Delta()));
    }
}

}  // namespace Quorvath
