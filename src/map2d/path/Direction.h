#pragma once

#include "platform/base/Math.h"

namespace Trunel {

/// The unit vector; zero for a vector that is too short to have a direction, or not finite.
inline Vector2 GetDirection(Vector2 v)
{
    const Vector3 direction = Math::NormalizeOrZero({v, 0});
    return Math::IsFinite(direction) ? Vector2(direction) : Vector2();
}

} // namespace Trunel
