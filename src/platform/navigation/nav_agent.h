#pragma once

#include <memory>

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Walker;

/// Walks its object over the navigation mesh and keeps clear of other agents. It steps onto the mesh when it is
/// switched on near it, and again whenever something else moves its object. Off the mesh, orders are refused.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second.
    float angularSpeed = 360;
    /// The path ends this far from its goal.
    float stoppingDistance = 0;
    float radius = 0.4f;
    /// The height of the object above the mesh.
    float baseOffset = 0;
    /// Whether it faces where it is going.
    bool updateRotation = true;
    /// Stands still, and keeps its path.
    bool isStopped = false;
    /// When off, it waits at the start of a link until CompleteOffMeshLink, and others may move its object meanwhile.
    bool autoTraverseOffMeshLink = true;

    NavAgent();
    ~NavAgent() override;

    bool IsOnNavMesh() const;
    /// Puts it on the mesh near a point, without a path.
    bool Warp(Vec3 position);
    /// Shifts it along the mesh.
    void Move(Vec3 offset);
    Vec3 Velocity() const;

    /// Finds the path at once, and says whether there is one.
    bool SetDestination(Vec3 target);
    /// The end of the latest path.
    Vec3 Destination() const;
    bool CalculatePath(Vec3 target, NavPath& path) const;
    /// Heads for the end of a path.
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// False again once it has arrived.
    bool HasPath() const;
    /// What is left of its path; invalid without one.
    NavPath Path() const;
    /// Along its path; 0 without one.
    float RemainingDistance() const;

    bool IsOnOffMeshLink() const;
    /// Where the link that it is on comes down on the mesh.
    Vec3 OffMeshLinkEnd() const;
    /// Puts it at the link's end, from where it goes on.
    void CompleteOffMeshLink();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    /// Its state on the mesh, brought up to date; null while it is off the mesh or switched off.
    Walker* Placed() const;

    std::unique_ptr<Walker> walker_;
};

}  // namespace Quorvath
