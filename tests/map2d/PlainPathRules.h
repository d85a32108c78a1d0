#pragma once

#include "map2d/walk/Map2DWalkPath.h"

namespace Trunel::Testing {

/// The rules for paths in their plainest and slowest form, to hold the real ones against.
struct PlainPathRules {
    const Map2DData& Data;

    Vector2Int FindPassable(Vector2Int cell) const;
    std::vector<Vector2Int> FindStraightLine(Vector2Int start, Vector2Int end) const;
    std::vector<Vector2Int> Search(Vector2Int start, Vector2Int end) const;
    std::vector<Vector2Int> FindPath(Vector2Int start, Vector2Int end) const;
    bool IsConnected(Vector2Int start, Vector2Int end) const;

    std::vector<Map2DWalkPathPoint> FindCorners(Map2DWalkPathPoint walker, const std::vector<Vector2Int>& cells) const;
    std::vector<Map2DWalkPathPoint> Smooth(const std::vector<Map2DWalkPathPoint>& corners) const;
    /// Whether samples every half cell along the line from a point on the map meet no blocked cell first.
    bool IsLinePassable(const Map2DWalkPathPoint& start, const Map2DWalkPathPoint& end) const;
};

} // namespace Trunel::Testing
