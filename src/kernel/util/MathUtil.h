#pragma once

#include "platform/base/Math.h"

#include <tuple>

namespace Trunel {

/// Shapes that only touch count as overlapping.
class MathUtil {
public:
    static bool IsRectAndCircleInterect(Vector2 rectCenterPos, Vector2 rectSize, Vector2 circleCenterPos,
                                        float circleRadius);

    static bool IsRectAndRectInterect(float leftBottomX1, float leftBottomY1, float rightTopX1, float rightTopY1,
                                      float leftBottomX2, float leftBottomY2, float rightTopX2, float rightTopY2)
    {
        if (rightTopX1 < leftBottomX2 || leftBottomX1 > rightTopX2)
            return false;
        return leftBottomY1 <= rightTopY2 && rightTopY1 >= leftBottomY2;
    }

    /// Whether the infinite lines through points 1 and 2 and through 3 and 4 cross, and at which x and y.
    static std::tuple<bool, float, float> GetLine2DInterectPoint(float x1, float y1, float x2, float y2, float x3,
                                                                 float y3, float x4, float y4);
};

} // namespace Trunel
