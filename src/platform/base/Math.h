#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
namespace Trunel {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// Its constructor takes w first.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

namespace Math {

constexpr float DegreesToRadians = 0.017453292F;

/// Cuts off the fraction like a cast, but is defined for every value: it saturates, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

inline bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The zero vector for one that is too short to have a direction.
Vector3 NormalizeOrZero(Vector3 v);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
/// The shortest rotation that turns one direction onto the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Turns the z axis onto `forward`, with the y axis as near to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

} // namespace Math
} // namespace Trunel
