#pragma once

#include "platform/engine/physics/Volume.h"

#include <btBulletCollisionCommon.h>

// Colliders as Bullet sees them. Only this folder's source files include this.
namespace Trunel::Engine {

class Collider;

inline btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

/// Every Volume is this one shape, with the radius as its margin, so a collider changes size in place.
class RoundedBoxShape final : public btConvexInternalShape {
public:
    RoundedBoxShape() { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override;
    void getAabb(const btTransform& placement, btVector3& min, btVector3& max) const override;
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }
};

class PlacedShape : public btCollisionObject {
public:
    PlacedShape() { btCollisionObject::setCollisionShape(&m_Shape); }
    PlacedShape(const PlacedShape&) = delete;
    PlacedShape& operator=(const PlacedShape&) = delete;

    void SetVolume(const Volume& volume);
    bool Touches(const PlacedShape& other) const;

private:
    RoundedBoxShape m_Shape;
};

struct CollisionBody final : PlacedShape {
    // A body meets only its own group.
    static constexpr int SpatialGroup = 1;
    static constexpr int FlatGroup = 2;

    explicit CollisionBody(Collider& owner) : Owner(owner) {}

    static const CollisionBody& Of(const btBroadphaseProxy& proxy)
    {
        return *static_cast<const CollisionBody*>(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    Collider& Owner;
    /// The number of the step that must look at this body's pairs again.
    std::uint64_t ChangedForStep = 0;
};

} // namespace Trunel::Engine
