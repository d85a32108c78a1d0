#pragma once

#include "map2d/data/Map2DData.h"

#include <span>

namespace Trunel {

struct Map2DWalkPathPoint {
    Map2DGridPosition GridPos = InvalidTilePos;
    Vector2 Pos;
};

/// Turns a path of cells into the few straight lines that a walker follows: a corner wherever the path turns, less
/// every corner that can be cut without crossing a blocked cell. Its buffers serve one path after another.
class Map2DWalkPath {
public:
    /// `walker` is the first point. `grids` runs from the cell the search started in to the destination.
    void CalcWalkPathPoins(const Map2DData& data, const Map2DWalkPathPoint& walker,
                           std::span<const Map2DGridPosition> grids);

    /// The points that have not been passed yet.
    std::span<const Map2DWalkPathPoint> GetPoints() const { return std::span(m_Points).subspan(m_PassedCount); }
    void PassPoint() { ++m_PassedCount; }
    void Clear();

    /// Samples the line every half cell, so it may graze the corner of a blocked cell.
    static bool CheckTwoPathPointPassable(const Map2DData& data, const Map2DWalkPathPoint& start,
                                          const Map2DWalkPathPoint& end);

private:
    /// What the smoothing knows of the point of the same index.
    struct Corner {
        int Previous = 0;
        int Next = 0;
        /// In degrees; 180 on a straight line.
        float Angle = 0;
        /// Cutting it has been tried, or it is gone.
        bool HasOptimize = false;
    };

    void AddCornerPoints(const Map2DData& data, std::span<const Map2DGridPosition> grids);
    void OptimizePathPoints(const Map2DData& data);
    float CalcPathPoinAngle(int idx) const;
    /// Takes the point out when it lies on a straight line, and otherwise queues it to be cut.
    void Reconsider(int idx, float angle);
    /// The sharpest corner that has not been tried, and the earliest of equals; -1 when there is none.
    int FindMinAnglePathPoint();
    void Unlink(int idx);

    std::vector<Map2DWalkPathPoint> m_Points;
    std::size_t m_PassedCount = 0;
    std::vector<Corner> m_Corners;
    /// A heap of angles and indices. An entry whose corner has changed since is skipped when it comes up.
    std::vector<std::pair<float, int>> m_Candidates;
};

} // namespace Trunel
