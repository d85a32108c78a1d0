/*
 * A value type whose operations return new rectangles and leave their operands alone. Nothing
 * sorts the corners, so callers must pass them in order.
 */
#pragma once

#include "kernel/util/MathUtil.h"

namespace Trunel {

/// A rectangle in world units, by its corners.
struct MapRect {
    Vector2 LeftBottom;
    Vector2 RightTop;

    static MapRect Around(Vector2 center, Vector2 halfSize) { return {center - halfSize, center + halfSize}; }

    Vector2 GetSize() const { return RightTop - LeftBottom; }
    // The margin applies to each side, so a margin of 1 widens the rectangle by 2.
    MapRect Expand(Vector2 margin) const { return {LeftBottom - margin, RightTop + margin}; }
    // Without an overlap the corners come out crossed: x from 0 to 2 clipped to 5 to 8 gives 5 to
    // 2, which contains no point.
    MapRect ClipTo(const MapRect& other) const
    {
        return {glm::max(LeftBottom, other.LeftBottom), glm::min(RightTop, other.RightTop)};
    }

    /// All four edges are inside.
    bool Contains(Vector2 pos) const
    {
        return pos.x >= LeftBottom.x && pos.x <= RightTop.x && pos.y >= LeftBottom.y && pos.y <= RightTop.y;
    }
    /// Touching counts.
    bool Overlaps(const MapRect& other) const
    {
        return MathUtil::IsRectAndRectInterect(LeftBottom.x, LeftBottom.y, RightTop.x, RightTop.y, other.LeftBottom.x,
                                               other.LeftBottom.y, other.RightTop.x, other.RightTop.y);
    }

    bool operator==(const MapRect&) const = default;
};

} // namespace Trunel
