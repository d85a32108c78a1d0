/*
 * Does the geometry of a rounded box. Points and rays are turned into the box's own space, where
 * clamping to the half sizes gives the nearest point of the box, and the radius is then taken into
 * account.
 */
#include "platform/engine/physics/Volume.h"

namespace Trunel::Engine {

bool Volume::IsFinite() const
{
    // One NaN or infinite part of the rotation spoils its dot product, so a single sum checks the
    // radius and all four parts.
    return Math::IsFinite(Center) && Math::IsFinite(HalfSize) && std::isfinite(Radius + glm::dot(Rotation, Rotation));
}

Bounds Volume::GetBounds() const
{
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    const Vector3 reach =
        glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
    return {Center - reach, Center + reach};
}

Vector3 Volume::GetClosestPoint(Vector3 point) const
{
    const Vector3 local = glm::conjugate(Rotation) * (point - Center);
    const Vector3 onBox = glm::clamp(local, -HalfSize, HalfSize);
    const float distance = glm::distance(local, onBox);
    // Distance 0 returns early, so it never divides. With half size 1 and radius 0.5, a point at x
    // = 4 is 3 from the box and gives 1 + 3 * (0.5 / 3) = 1.5.
    return distance <= Radius ? point : Center + Rotation * (onBox + (local - onBox) * (Radius / distance));
}

std::optional<Volume::Entry> Volume::FindEntry(const Ray& ray) const
{
    constexpr int mostSteps = 64;
    const glm::dquat rotation = glm::normalize(glm::dquat(Rotation));
    const glm::dvec3 origin = glm::conjugate(rotation) * (glm::dvec3(ray.origin) - glm::dvec3(Center));
    const glm::dvec3 direction = glm::conjugate(rotation) * glm::dvec3(ray.direction);
    const glm::dvec3 half(HalfSize);

    // Each step goes up to the plane that touches the volume at the nearest point, behind which all of it lies.
    double distance = 0;
    glm::dvec3 normal;
    for (int step = 0; step < mostSteps; ++step) {
        const glm::dvec3 point = origin + direction * distance;
        const glm::dvec3 away = point - glm::clamp(point, -half, half);
        const double gap = glm::length(away) - Radius;
        // The tolerance grows with the distance, as rounding errors do. Being this close on the
        // first step means that the ray starts inside.
        if (gap <= 1e-9 * (1 + distance))
            return step == 0 ? std::nullopt : std::optional(Entry{static_cast<float>(distance), rotation * normal});
        normal = glm::normalize(away);
        const double approach = -glm::dot(normal, direction);
        // The ray runs along the plane or away from it, so it can never reach the volume behind.
        if (approach <= 0)
            break;
        distance += gap / approach;
    }
    return std::nullopt;
}

} // namespace Trunel::Engine
