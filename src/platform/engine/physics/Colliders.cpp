/*
 * Turns each shape's own measures into a world-space Volume, which is a box with a radius around
 * it. Sizes and scales enter by their absolute values, so mirrored objects and negative measures
 * still give a proper volume.
 */
#include "platform/engine/physics/Colliders.h"

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Transform.h"

#include <algorithm>

namespace Trunel::Engine {

Volume BoxCollider::GetVolume() const
{
    Volume volume = GetPlacedVolume();
    volume.HalfSize = glm::abs(m_Size) * GetWorldScale() * 0.5F;
    return volume;
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("Size", m_Size);
}

Volume SphereCollider::GetVolume() const
{
    const Vector3 scale = GetWorldScale();
    Volume volume = GetPlacedVolume();
    volume.Radius = std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z});
    return volume;
}

void SphereCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("Radius", m_Radius);
}

Volume CapsuleCollider::GetVolume() const
{
    const int axis = m_Direction == 0 || m_Direction == 2 ? m_Direction : 1;
    const Vector3 scale = GetWorldScale();
    Volume volume = GetPlacedVolume();
    // The radius follows the larger scale of the two axes across the capsule, and the height
    // follows the scale along it. Radius 0.5 and height 2 at scale 1 leave a core line of half
    // length 2 / 2 - 0.5 = 0.5, while height 0.8 would give -0.1 and is held at 0.
    volume.Radius = std::abs(m_Radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    volume.HalfSize[axis] = std::max(std::abs(m_Height) * scale[axis] / 2 - volume.Radius, 0.0F);
    return volume;
}

void CapsuleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("Radius", m_Radius);
    fields("Height", m_Height);
    fields("Direction", m_Direction);
}

Volume BoxCollider2D::GetVolume() const
{
    const Vector2 center = GetTransform().TransformPoint(GetCenter());
    const Vector3 right = GetTransform().GetRight();
    // Depth is dropped: every rectangle sits at z 0 with half thickness 0.5, so two of them meet
    // whatever their objects' z.
    return {Vector3(center, 0), glm::angleAxis(std::atan2(right.y, right.x), Vector3(0, 0, 1)),
            Vector3(glm::abs(m_Size) * Vector2(GetWorldScale()), 1) * 0.5F};
}

void BoxCollider2D::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("Size", m_Size);
}

} // namespace Trunel::Engine
