/*
 * Makes the Bullet shape that collides for a platform shape, leaving the pose to whoever places
 * it. Terrain goes before everything else, a zero radius means a box, a zero half height a sphere,
 * and what remains is a capsule. Terrain is read in place through a reference, so its data must
 * outlive the Bullet shape.
 */
#include "platform/physics/bullet_shapes.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/geometry.h"

namespace Quorvath {
namespace {

/// Hands Bullet the very triangles that casts meet.
class TerrainShape : public btConcaveShape {
public:
    explicit TerrainShape(const TerrainData& terrain) : terrain_(terrain) { m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE; }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override
    {
        Geometry::ForEachTriangle(terrain_, FromBullet(min), FromBullet(max), [&](const auto& triangle) {
            btVector3 corners[] = {ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2])};
            callback->processTriangle(corners, 0, 0);
        });
    }

    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override
    {
        const Bounds bounds = terrain_.LocalBounds();
        btTransformAabb(ToBullet(bounds.Min()), ToBullet(bounds.Max()), 0, transform, min, max);
    }

    void setLocalScaling(const btVector3& /*scaling*/) override {}
    const btVector3& getLocalScaling() const override { return scaling_; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Terrain"; }

private:
    const TerrainData& terrain_;
    btVector3 scaling_{1, 1, 1};
};

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape)
{
    // A box with half {1, 0, 1} comes out 0.01 thick instead of having no depth.
    constexpr float Thinnest = 0.005f;

    if (shape.terrain)
        return std::make_unique<TerrainShape>(*shape.terrain);
    if (shape.radius == 0)
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.half, Thinnest)));
    if (shape.half.y == 0)
        return std::make_unique<btSphereShape>(shape.radius);
    // Bullet wants the length between the centres of the caps: half.y 0.5 and radius 0.5 give 1,
    // which is 2 from tip to tip.
    return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.half.y);
}

bool HaveSameForm(const Shape& one, const Shape& other)
{
    // Terrain is compared by address, so changed contents of the same data are no new form.
    return one.half == other.half && one.radius == other.radius && one.terrain == other.terrain;
}

}  // namespace Quorvath
