#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

#include "platform/physics/bullet_math.h"
#include "platform/physics/geometry.h"
#include "platform/physics/proxy.h"

namespace Quorvath {

/// Finds colliders by their bounds.
class ColliderIndex {
public:
    using Groups = std::initializer_list<Group>;

    static constexpr Groups Solids = {Group::Standing, Group::Moving, Group::Simulated};
    static constexpr Groups SolidsAndTriggers = {Group::Standing, Group::Moving, Group::Simulated, Group::Trigger};

    /// Files a proxy under its present bounds.
    void Place(Proxy& proxy, Group group);
    void Remove(Proxy& proxy);
    /// Rebuilds the trees that have grown much, since a scene's order of loading leaves them lopsided.
    void Balance();

    /// Visits the proxies whose bounds may reach into a box.
    template <class Visit>
    void ForEachNear(const Bounds& box, Groups groups, Visit visit) const
    {
        const btDbvtVolume volume = VolumeOf(box);
        for (const Group group : groups) {
            if (const btDbvtNode* root = TreeOf(group).nodes.m_root)
                Descend(*root, volume, visit);
        }
    }

    /// The first collider that a point or sphere meets along a unit direction.
    std::optional<RayHit> Cast(const Shape& sphere, Vec3 direction, float distance, const QueryFilter& filter) const;

private:
    struct Tree {
        btDbvt nodes;
        int newLeaves = 0;
    };

    static btDbvtVolume VolumeOf(const Bounds& box)
    {
        return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.Extents()));
    }

    template <class Visit>
    static void Descend(const btDbvtNode& node, const btDbvtVolume& volume, Visit& visit)
    {
        if (!Intersect(node.volume, volume))
            return;
        if (node.isleaf())
            return visit(*static_cast<Proxy*>(node.data));
        Descend(*node.childs[0], volume, visit);
        Descend(*node.childs[1], volume, visit);
    }

    Tree& TreeOf(Group group) { return trees_[static_cast<std::size_t>(group)]; }
    const Tree& TreeOf(Group group) const { return trees_[static_cast<std::size_t>(group)]; }

    std::array<Tree, static_cast<std::size_t>(Group::Flat) + 1> trees_;
};

}  // namespace Quorvath
