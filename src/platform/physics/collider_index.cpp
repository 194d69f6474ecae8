/*
 * Keeps a tree of bounds for each group of proxies and casts points and spheres through them.
 * Place updates a leaf within its tree or files it anew under another group, and Balance rebuilds
 * a tree after enough new leaves. Cast takes a single Caster through the trees of the wanted
 * groups, so that a hit in one shortens the search in the next.
 */
#include "platform/physics/collider_index.h"

namespace Quorvath {
namespace {

/// One cast's way through the trees: the nearer branch first, and never beyond the best hit so far.
class Caster {
public:
    Caster(const Shape& sphere, Vec3 direction, float distance, const QueryFilter& filter)
        : sphere_(sphere), direction_(direction), line_(sphere.center, direction), reach_(distance), filter_(filter)
    {}

    void Search(const btDbvtNode& node, Geometry::Stretch within)
    {
        // The reach may have shrunk since this stretch was measured: after a hit at 3 in the
        // nearer branch, a branch entered at 5 is skipped.
        if (within.IsEmpty() || within.enter > reach_)
            return;
        if (node.isleaf())
            return Try(*static_cast<const Proxy*>(node.data));

        const Geometry::Stretch stretches[] = {Within(*node.childs[0]), Within(*node.childs[1])};
        const int nearer = stretches[1].enter < stretches[0].enter ? 1 : 0;
        Search(*node.childs[nearer], stretches[nearer]);
        Search(*node.childs[1 - nearer], stretches[1 - nearer]);
    }

    Geometry::Stretch Within(const btDbvtNode& node) const
    {
        constexpr float Rounding = 1e-3f;
        // Growing the box by the radius lets a plain line stand for the moving sphere. This may
        // let in a near miss at a corner, which the sweep in Try then rejects.
        const float margin = sphere_.radius + Rounding;
        return line_.Within(FromBullet(node.volume.Mins()) - margin, FromBullet(node.volume.Maxs()) + margin, 0,
                            reach_);
    }

    const std::optional<RayHit>& Hit() const { return hit_; }

private:
    void Try(const Proxy& proxy)
    {
        if (!proxy.Passes(filter_))
            return;
        if (const auto met = Geometry::Sweep(sphere_, direction_, reach_, proxy.shape)) {
            hit_ = {proxy.collider, met->point, met->normal, met->distance};
            reach_ = met->distance;
        }
    }

    const Shape& sphere_;
    Vec3 direction_;
    Geometry::Line line_;
    float reach_;
    const QueryFilter& filter_;
    std::optional<RayHit> hit_;
};

}  // namespace

void ColliderIndex::Place(Proxy& proxy, Group group)
{
    // What has moved gets room to move on in before its tree changes again.
    constexpr float Leeway = 0.5f;

    Tree& tree = TreeOf(group);
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    // Bullet leaves the tree alone while the leaf's old volume still holds the new bounds, so a
    // leaf can be larger than its proxy.
    if (proxy.leaf && proxy.group == group) {
        tree.nodes.update(proxy.leaf, volume, Leeway);
        return;
    }
    // This must come before the group changes, because Remove looks for the leaf in the tree of
    // the old group.
    Remove(proxy);
    proxy.group = group;
    proxy.leaf = tree.nodes.insert(volume, &proxy);
    ++tree.newLeaves;
}

void ColliderIndex::Remove(Proxy& proxy)
{
    if (proxy.leaf)
        TreeOf(proxy.group).nodes.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Balance()
{
    constexpr int FewLeaves = 32;
    constexpr int LeavesJoinedFromBelow = 8;

    for (Tree& tree : trees_) {
        // A tree of 100 leaves is rebuilt once more than 50 have been inserted since the last
        // time, a tree of 40 once more than 32 have.
        if (tree.newLeaves > std::max(FewLeaves, tree.nodes.m_leaves / 2)) {
            tree.nodes.optimizeTopDown(LeavesJoinedFromBelow);
            tree.newLeaves = 0;
        }
    }
}

std::optional<RayHit> ColliderIndex::Cast(const Shape& sphere, Vec3 direction, float distance,
                                          const QueryFilter& filter) const
{
    Caster caster(sphere, direction, distance, filter);
    for (const Group group : filter.triggers == Triggers::Hit ? SolidsAndTriggers : Solids) {
        if (const btDbvtNode* root = TreeOf(group).nodes.m_root)
            caster.Search(*root, caster.Within(*root));
    }
    return caster.Hit();
}

}  // namespace Quorvath
