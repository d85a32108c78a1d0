#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Trunel::Engine {

/// A box along the world's axes. Its faces belong to it.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }
};

/// The space that a collider takes up: everything within `Radius` of a box. A sphere's box is a point, a capsule's
/// is a line, and a box has no radius.
struct Volume {
    Vector3 Center;
    Quaternion Rotation;
    Vector3 HalfSize;
    float Radius = 0;

    bool IsFinite() const;
    Bounds GetBounds() const;
    /// The point itself when it lies inside.
    Vector3 GetClosestPoint(Vector3 point) const;

    struct Entry {
        float Distance;
        Vector3 Normal;
    };
    /// Where a ray with a direction of length 1 enters. Null when it misses, or starts inside.
    std::optional<Entry> FindEntry(const Ray& ray) const;
};

} // namespace Trunel::Engine
