/*
 * Presents a Volume to Bullet as a box whose margin is the radius, so spheres, capsules and boxes
 * go through the same code. SetVolume writes placement and measures into the existing object, and
 * Touches then compares two such objects directly, without the collision world.
 */
#include "platform/engine/physics/CollisionBody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Trunel::Engine {

btVector3 RoundedBoxShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const
{
    const btVector3& half = m_implicitShapeDimensions;
    // The farthest corner takes its signs from the direction: half sizes (1, 2, 3) and direction
    // (-1, 0.5, 0) give (-1, 2, 3).
    return {std::copysign(half.x(), direction.x()), std::copysign(half.y(), direction.y()),
            std::copysign(half.z(), direction.z())};
}

void RoundedBoxShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                        btVector3* vertices, int count) const
{
    for (int i = 0; i < count; ++i)
        vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void RoundedBoxShape::getAabb(const btTransform& placement, btVector3& min, btVector3& max) const
{
    // The absolute rotation matrix gives the turned box's reach along each world axis. The margin
    // is added after it, since rounding is the same in each direction.
    const btVector3 reach = placement.getBasis().absolute() * m_implicitShapeDimensions +
                            btVector3(m_collisionMargin, m_collisionMargin, m_collisionMargin);
    min = placement.getOrigin() - reach;
    max = placement.getOrigin() + reach;
}

void PlacedShape::SetVolume(const Volume& volume)
{
    const Quaternion& q = volume.Rotation;
    setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.Center)));
    m_Shape.setImplicitShapeDimensions(ToBullet(volume.HalfSize));
    m_Shape.setMargin(volume.Radius);
}

bool PlacedShape::Touches(const PlacedShape& other) const
{
    // The solver measures between the boxes, without their margins, and fails when the boxes themselves meet.
    btGjkEpaSolver2::sResults gap;
    // Spheres of radius 0.5 and 1 with centres 1.5 apart just touch, as the gap between their
    // point boxes equals the summed margins.
    return !btGjkEpaSolver2::Distance(&m_Shape, getWorldTransform(), &other.m_Shape, other.getWorldTransform(),
                                      btVector3(1, 0, 0), gap) ||
           gap.distance <= m_Shape.getMargin() + other.m_Shape.getMargin();
}

} // namespace Trunel::Engine
