/*
 * Turns doubles into ints without undefined casts, and converts between directions, Euler angles
 * and quaternions. The integer functions round first and leave range and NaN to TruncateToInt. The
 * rotation functions rely on NormalizeOrZero to mark a direction that cannot be used as the zero
 * vector.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Trunel::Math {
namespace {

// Turns -90 into 270. An angle just past the threshold still lands below 360, since floats there
// lie about 3e-5 apart.
float ToPositiveDegrees(double radians)
{
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero would otherwise read as a full turn.
    return degrees < -1e-4F ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // NaN needs its own test because clamp lets it through. Both limits are exact as doubles, so
    // 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

Vector3 NormalizeOrZero(Vector3 v)
{
    const float length = glm::length(v);
    // A NaN length fails this comparison too and gives the zero vector.
    return length > 1e-5F ? v / length : Vector3();
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 radians = degrees * DegreesToRadians;
    // A quaternion product applies its rightmost factor first. ToEuler relies on this order.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    // The hypotenuse is never negative, so x stays within 90 degrees of level. Angles of (100, 0,
    // 0) therefore come back as (80, 180, 180), which is the same rotation.
    const float x = ToPositiveDegrees(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (cosX < 1e-5)
        return {x, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = NormalizeOrZero(from);
    to = NormalizeOrZero(to);
    return from == Vector3() || to == Vector3() ? Quaternion() : Quaternion(from, to);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = NormalizeOrZero(forward);
    const Vector3 x = NormalizeOrZero(glm::cross(up, z));
    // No sideways axis exists when `up` is parallel to `forward` or either is zero.
    if (x == Vector3())
        return FromToRotation({0, 0, 1}, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Trunel::Math
