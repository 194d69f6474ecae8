/*
 * Passes orders and questions on to a Walker, which holds the state on the mesh and which the
 * Crowd service moves. Path orders and queries go through Placed, and fall back to a neutral
 * answer when it gives null. Velocity and Destination read the walker directly, so they also
 * answer while the agent is switched off.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/crowd.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(NavAgent, PRIORITY(-870),
        FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, baseOffset, updateRotation, isStopped,
               autoTraverseOffMeshLink),
        OPERATIONS(IsOnNavMesh, Warp, Move, Velocity, SetDestination, Destination, ResetPath, HasPath, Path,
                   RemainingDistance, IsOnOffMeshLink, OffMeshLinkEnd, CompleteOffMeshLink));

// Defined here because the header only declares Walker, and a unique_ptr needs the whole type to
// destroy it.
NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::IsOnNavMesh() const
{
    return Placed() != nullptr;
}

bool NavAgent::Warp(Vec3 position)
{
    // The object moves even if the agent is switched off; then the result is false.
    Owner().SetPosition(position);
    return IsRunning() && walker_->Warp(position);
}

void NavAgent::Move(Vec3 offset)
{
    if (Walker* walker = Placed())
        walker->Move(offset);
}

Vec3 NavAgent::Velocity() const
{
    return walker_ ? walker_->Velocity() : Vec3();
}

bool NavAgent::SetDestination(Vec3 target)
{
    Walker* walker = Placed();
    return walker && walker->HeadFor(target);
}

Vec3 NavAgent::Destination() const
{
    return walker_ ? walker_->Destination() : Vec3();
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& path) const
{
    if (const Walker* walker = Placed())
        return Navigation::FindPath(walker->Position(), target, path);
    path = {};
    return false;
}

bool NavAgent::SetPath(const NavPath& path)
{
    // Only the last corner counts. The route is found anew from where the agent stands, so it may
    // differ from the one given.
    if (!path.corners.empty())
        return SetDestination(path.corners.back());
    // An empty path drops the current one, and counts as a refusal.
    ResetPath();
    return false;
}

void NavAgent::ResetPath()
{
    if (Walker* walker = Placed())
        walker->DropPath();
}

bool NavAgent::HasPath() const
{
    const Walker* walker = Placed();
    return walker && walker->HasPath();
}

NavPath NavAgent::Path() const
{
    Walker* walker = Placed();
    return walker ? walker->Path() : NavPath();
}

float NavAgent::RemainingDistance() const
{
    Walker* walker = Placed();
    return walker ? walker->Path().Length() : 0;
}

bool NavAgent::IsOnOffMeshLink() const
{
    const Walker* walker = Placed();
    return walker && walker->LinkEnd();
}

Vec3 NavAgent::OffMeshLinkEnd() const
{
    const Walker* walker = Placed();
    // When it is on no link, this is where it stands on the mesh; off the mesh, where its object
    // is.
    return walker ? walker->LinkEnd().value_or(walker->Position()) : Owner().Position();
}

void NavAgent::CompleteOffMeshLink()
{
    if (Walker* walker = Placed())
        walker->CompleteLink();
}

void NavAgent::OnEnable()
{
    // Made at the first switch-on and kept after that, through every switch-off.
    if (!walker_)
        walker_ = std::make_unique<Walker>(*this);
    Engine::Get<Crowd>().Add(*walker_);
}

void NavAgent::OnDisable()
{
    walker_->LeaveMesh();
    Engine::Get<Crowd>().Remove(*walker_);
}

void NavAgent::OnMoved()
{
    // The object can move before the first switch-on, when there is no walker yet.
    if (walker_)
        walker_->NoteMoved();
}

Walker* NavAgent::Placed() const
{
    // IsRunning has to come first, because walker_ is null until the first OnEnable.
    return IsRunning() && walker_->CatchUp() ? walker_.get() : nullptr;
}

}  // namespace Quorvath
