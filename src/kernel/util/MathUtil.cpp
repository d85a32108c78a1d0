/*
 * Finds overlaps and crossings in the plane with plain float arithmetic, without any tolerance.
 */
#include "kernel/util/MathUtil.h"

namespace Trunel {

bool MathUtil::IsRectAndCircleInterect(Vector2 rectCenterPos, Vector2 rectSize, Vector2 circleCenterPos,
                                       float circleRadius)
{
    // Half the size bounds the offset: for a 4 by 2 rectangle and an offset of (5, 5) the nearest
    // point is (2, 1), at distance 5.
    const Vector2 half = rectSize * 0.5F;
    const Vector2 offset = circleCenterPos - rectCenterPos;
    // Measured between offsets: adding the centre back would round, and put a point inside at a distance.
    return glm::distance(offset, glm::max(glm::min(offset, half), -half)) <= circleRadius;
}

std::tuple<bool, float, float> MathUtil::GetLine2DInterectPoint(float x1, float y1, float x2, float y2, float x3,
                                                                float y3, float x4, float y4)
{
    const float k1 = (y2 - y1) / (x2 - x1);
    const float k2 = (y4 - y3) / (x4 - x3);
    const float b1 = y1 - k1 * x1;
    const float b2 = y3 - k2 * x3;
    const bool isFirstVertical = x1 == x2;
    const bool isSecondVertical = x3 == x4;
    // A vertical line has no usable slope, so its x goes into the other line's equation.
    if (isFirstVertical != isSecondVertical)
        return isFirstVertical ? std::tuple(true, x1, k2 * x1 + b2) : std::tuple(true, x3, k1 * x3 + b1);
    // Parallel lines give false, even when they coincide.
    if (isFirstVertical || k1 == k2)
        return {false, 0, 0};
    // For y = x and y = -x + 4 this is (0 - 4) / (-1 - 1) = 2.
    const float x = (b1 - b2) / (k2 - k1);
    return {true, x, b2 + k2 * x};
}

} // namespace Trunel
