#pragma once

#include <algorithm>

namespace Trunel {

/// How much of a duration has passed, from 0 to 1. A duration that is not positive is over at once.
inline float ProgressOf(float elapsed, float duration)
{
    return duration > 0 && elapsed < duration ? std::max(elapsed / duration, 0.0F) : 1;
}

} // namespace Trunel
