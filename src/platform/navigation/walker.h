#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"

namespace Quorvath {

/// What an agent makes of those around it in one frame.
struct Crowding {
    /// The way out of those that it overlaps.
    Vec3 push;
    /// Added to its heading to get around those ahead.
    Vec3 swerve;
    /// Someone whom it touches stands on its goal.
    bool isGoalTaken = false;
};

/// A `NavAgent`'s place and path on the mesh.
class Walker {
public:
    explicit Walker(NavAgent& owner);

    /// Follows what others have done to the object and to the mesh, and says whether it is on the mesh.
    bool CatchUp();
    /// The object's place has changed, or may have: the next CatchUp looks at it.
    void NoteMoved() { isMoved_ = true; }
    void LeaveMesh();
    bool Warp(Vec3 position);
    void Move(Vec3 offset);

    bool HeadFor(Vec3 target);
    void DropPath();
    /// Invalid without a path. The result holds until the next call.
    const NavPath& Path();
    void CompleteLink();

    void Advance(const Crowding& crowding);

    Vec3 Position() const;
    Vec3 Velocity() const { return velocity_; }
    Vec3 Destination() const { return destination_; }
    bool HasPath() const { return status_ != PathStatus::Invalid; }
    bool IsWalking() const { return HasPath() && !agent.isStopped; }
    const std::optional<Vec3>& LinkEnd() const { return linkEnd_; }

    NavAgent& agent;
    ChainLink<Walker> link;

private:
    /// The next turn of the path.
    struct Leg {
        Vec3 corner;
        /// The link that starts at the corner.
        dtPolyRef linkAhead = 0;
        /// Infinite while the end is more than two corners away.
        float toEnd = 0;
    };

    Leg NextLeg();
    /// Returns this frame's way along the path.
    Vec3 Steer(const Crowding& crowding);
    void BeginLink(dtPolyRef polygon);
    void CrossLink();
    void Shift(Vec3 offset);
    /// Where polygons meet at a point, as four tiles do at their corners, Detour may step the agent into one beside
    /// its path, from which the path leads back to that point and the agent would turn there for ever. It goes on
    /// instead from the farthest of the next polygons of its path that it stands on.
    void RejoinPath();
    void PutObjectAt(Vec3 point);
    void SeeObject();
    void Face(Vec3 direction);

    NavMesh& mesh_;
    dtPathCorridor corridor_;
    bool isOnMesh_ = false;
    int meshVersion_ = -1;
    /// Where it last saw or put its object.
    Vec3 seenAt_;
    /// Whether the object has been moved since, which spares a look at it in most frames.
    bool isMoved_ = true;

    PathStatus status_ = PathStatus::Invalid;
    Vec3 destination_;
    Vec3 velocity_;
    std::optional<Vec3> linkEnd_;
    float sinceShortcut_ = 0;
    NavPath path_;
};

}  // namespace Quorvath
