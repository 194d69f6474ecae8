/*
 * Builds a scene of colliders and a terrain afresh for each test, then compares the answers of
 * ray, sphere and overlap queries with geometry worked out by hand. Casts return an optional hit,
 * which the tests reduce to its owner's name, while overlaps fill a list that the caller hands in.
 * The expected numbers hang on the positions in the scene text, so moving one object can upset
 * several tests.
 */
#include "platform/physics/physics.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class Queries : public testing::Test {
protected:
    Queries()
    {
        // Hill refers to this asset by path, so it is provided before the scene is loaded.
        scene.Provide("assets/hill", "{type: TerrainData, size: [20, 10], heights: [[0, 0, 10], [0, 0, 10]]}");
        scene.Load(R"(
- {name: Floor, position: [0, -0.5, 0], scale: [40, 1, 40], components: {BoxCollider: {}}}
- {name: Diamond, position: [0, 1, 10], rotation: [0, 45, 0], components: {BoxCollider: {size: [2, 2, 2]}}}
- {name: Ball, position: [10, 1, 0], scale: [1, 2, 1], layer: Enemy, components: {SphereCollider: {}}}
- {name: Post, position: [-10, 1, 0], components: {CapsuleCollider: {}}}
- {name: Zone, position: [0, 1, -10], components: {BoxCollider: {isTrigger: true}}}
- {name: Nothing, position: [0, 1, -5], components: {BoxCollider: {size: [0, 0, 0]}}}
- {name: Hill, position: [100, 2, 0], components: {Terrain: {data: !asset assets/hill}, TerrainCollider: {}}}
)");
    }

    static std::string NameOf(const std::optional<RayHit>& hit) { return hit ? hit->collider->Owner().Name() : "none"; }

    TestScene scene;
};

TEST_F(Queries, CastsMeetEveryKindOfShapeExactly)
{
    const float lean = std::sqrt(0.5f);
    // Diamond is turned by 45 degrees, so its front edge lies 2 * lean, about 1.414, before z =
    // 10. Ball stays round and takes its largest scale, giving radius 1 and a near side at x = 9.
    // Hill climbs from height 2 at x = 110 to 12 at x = 120, so height 7 is met at x = 115.
    const struct {
        Vec3 origin, direction;
        float radius;
        const char* name;
        Vec3 point, normal;
    } cases[] = {
        {{3, 1000.3f, 3}, {0, -5, 0}, 0, "Floor", {3, 0, 3}, WorldUp},
        {{0.5f, 1, 0}, WorldForward, 0, "Diamond", {0.5f, 1, 10.5f - 2 * lean}, {lean, 0, -lean}},
        {{0, 1, 0}, WorldForward, 0.5f, "Diamond", {0, 1, 10 - 2 * lean}, {0, 0, -1}},
        {{0, 1, 0}, WorldRight, 0, "Ball", {9, 1, 0}, {-1, 0, 0}},
        {{0, 1.3f, 0}, -WorldRight, 0, "Post", {-9.5f, 1.3f, 0}, WorldRight},
        {{-10, 9, 0}, -WorldUp, 0.25f, "Post", {-10, 2, 0}, WorldUp},
        {{0, 1, 0}, -WorldForward, 0, "Zone", {0, 1, -9.5f}, WorldForward},
        {{10, 1, 0}, -WorldUp, 0, "Floor", {10, 0, 0}, WorldUp},
        {{105, 900, 5}, -WorldUp, 0, "Hill", {105, 2, 5}, WorldUp},
        {{50, 7, 3}, WorldRight, 0, "Hill", {115, 7, 3}, {-lean, lean, 0}},
        {{115, 30, 3}, -WorldUp, 1, "Hill", {115 + lean, 7 + lean, 3}, {-lean, lean, 0}},
    };
    for (const auto& [origin, direction, radius, name, point, normal] : cases) {
        const auto hit = Physics::SphereCast(origin, radius, direction);
        ASSERT_EQ(NameOf(hit), name);
        EXPECT_TRUE(IsNear(hit->point, point, 0.0002f)) << name;
        // The distance is the way of the sphere's centre, which stops one radius off the surface.
        // It is in world units even when the direction, as in the first case, has length 5.
        EXPECT_NEAR(hit->distance, Distance(origin, hit->point + hit->normal * radius), 0.001f) << name;
        EXPECT_TRUE(IsNear(hit->normal, normal)) << name;
    }
}

TEST_F(Queries, FiltersAndBadInputFindNothing)
{
    const Vec3 eye(0, 1, 0);
    const LayerMask all = LayerMask::Everything();
    EXPECT_FALSE(Physics::Raycast(eye, WorldRight, 8.9f));
    EXPECT_FALSE(Physics::Raycast(eye, WorldRight, 50, ~LayerMask::Of(Layers::Enemy)));
    EXPECT_FALSE(Physics::Raycast(eye, WorldRight, 50, {all, Triggers::Hit, scene.At("/Ball").Get()}));
    EXPECT_FALSE(Physics::Raycast(eye, -WorldForward, 50, {all, Triggers::Ignore}));
    EXPECT_FALSE(Physics::Raycast(eye, {}));
    EXPECT_FALSE(Physics::Raycast({NaN, 0, 0}, WorldRight));
    EXPECT_FALSE(Physics::SphereCast(eye, NaN, WorldRight));
    EXPECT_FALSE(Physics::Raycast(eye, WorldRight, NaN));
}

TEST_F(Queries, SeeChangesAtOnce)
{
    const auto lookRight = [] { return NameOf(Physics::Raycast({0, 1, 0}, WorldRight, 50)); };
    EXPECT_EQ(lookRight(), "Ball");
    // Post now stands 0.8 beside the ray, so its radius of 0.5 misses. A radius of 1 meets the ray
    // at x = 4.4, before Ball.
    scene.At("/Post")->SetPosition({5, 1, 0.8f});
    EXPECT_EQ(lookRight(), "Ball");
    scene.At<CapsuleCollider>("/Post")->SetRadius(1);
    EXPECT_EQ(lookRight(), "Post");
    scene.At("/Post")->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(lookRight(), "Ball");
    DestroyNow(scene.At("/Ball"));
    EXPECT_EQ(lookRight(), "none");
}

TEST_F(Queries, OverlapsGoByShapeNotByBounds)
{
    std::vector<Ref<Collider>> found;
    // Diamond covers |x| + |z - 10| up to 1.414, while its bounds also hold the corners outside
    // that. The first box comes nearest at (0.8, 10.8), which sums to 1.6 and misses; the second
    // at (0.6, 10.6), which sums to 1.2 and hits.
    Physics::OverlapSphere({1.3f, 1, 11.3f}, 0.5f, found);
    EXPECT_TRUE(found.empty());
    Physics::OverlapBox({1.3f, 1, 11.3f}, {1, 1, 1}, {}, found);
    EXPECT_TRUE(found.empty());
    Physics::OverlapBox({1.1f, 0.4f, 11.1f}, {1, 1, 1}, {}, found);
    EXPECT_EQ(found, (std::vector{scene.At<Collider>("/Floor"), scene.At<Collider>("/Diamond")}));
}

}  // namespace
}  // namespace Quorvath
