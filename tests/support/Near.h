#pragma once

#include "platform/base/Math.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Trunel::Testing {

/// For EXPECT_TRUE: whether two points are within `tolerance` of each other.
inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4F)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

} // namespace Trunel::Testing
