/*
 * Turns a list of cells into the points of a smoothed line. The walker's own position comes first,
 * then the corners and the destination, and smoothing takes out corners that a straight line can
 * skip. For that, m_Corners links the points of the same index into a list, so that taking one out
 * moves nothing, while m_Candidates hands out the sharpest corner next. The points still linked at
 * the end are packed together in m_Points. The first and last points are never candidates, so a
 * corner that is measured or unlinked has two neighbours.
 */
#include "map2d/walk/Map2DWalkPath.h"

#include "map2d/path/Direction.h"

#include <cmath>

namespace Trunel {
namespace {

constexpr float StraightAngle = 180;

/// Whether a sample that has moved on along one axis has left the end's column or row behind.
bool HasPassedEnd(int grid, int lastGrid, int endGrid, float step)
{
    // With the end in column 5 and a positive step, going from 5 to 6 has passed it. The change is
    // required so that a start already beyond the end does not count at once.
    return grid != lastGrid && (step > 0 ? grid > endGrid : step < 0 && grid < endGrid);
}

} // namespace

void Map2DWalkPath::CalcWalkPathPoins(const Map2DData& data, const Map2DWalkPathPoint& walker,
                                      std::span<const Map2DGridPosition> grids)
{
    Clear();
    m_Points.push_back(walker);
    AddCornerPoints(data, grids);
    OptimizePathPoints(data);
}

void Map2DWalkPath::Clear()
{
    m_Points.clear();
    m_PassedCount = 0;
}

/// A corner lies on the edge over which the path enters a cell: after each diagonal step, and after the step that
/// turns out of a straight run.
void Map2DWalkPath::AddCornerPoints(const Map2DData& data, std::span<const Map2DGridPosition> grids)
{
    const float halfGrid = data.GetGridUnitSize() * 0.5F;
    const Vector2Int noRun(0, 0);
    Vector2Int run = noRun;
    for (std::size_t i = 1; i < grids.size(); ++i) {
        const Vector2Int step = grids[i] - grids[i - 1];
        const bool isDestination = i + 1 == grids.size();
        // The cells (0,0), (1,0), (2,0), (2,1), (2,2) give one corner, on the edge between (2,0)
        // and (2,1), and then the centre of (2,2). A corner resets the run, so the step after it
        // has nothing to differ from.
        const bool isCorner = run == noRun ? step.x != 0 && step.y != 0 && !isDestination : step != run;
        if (isCorner)
            m_Points.push_back({grids[i], data.GetPosByGridPos(grids[i]) - halfGrid * Vector2(step)});
        if (isDestination)
            m_Points.push_back({grids[i], data.GetPosByGridPos(grids[i])});
        run = isCorner ? noRun : step;
    }
}

void Map2DWalkPath::OptimizePathPoints(const Map2DData& data)
{
    const int last = static_cast<int>(m_Points.size()) - 1;
    m_Corners.clear();
    m_Candidates.clear();
    for (int idx = 0; idx <= last; ++idx)
        m_Corners.push_back({.Previous = idx - 1, .Next = idx + 1});
    // All the angles first: they are those of the path as it was found.
    for (int idx = 1; idx < last; ++idx)
        m_Corners[idx].Angle = CalcPathPoinAngle(idx);
    for (int idx = 1; idx < last; ++idx)
        Reconsider(idx, m_Corners[idx].Angle);

    for (int idx = FindMinAnglePathPoint(); idx >= 0; idx = FindMinAnglePathPoint()) {
        m_Corners[idx].HasOptimize = true;
        const int before = m_Corners[idx].Previous;
        const int after = m_Corners[idx].Next;
        if (!CheckTwoPathPointPassable(data, m_Points[before], m_Points[after]))
            continue;
        Unlink(idx);
        // The earlier neighbour is measured again only if it is still untried, the later one even
        // after a failed try, as its line now starts elsewhere. Each round of new entries costs a
        // point, so the loop ends.
        if (before != 0 && !m_Corners[before].HasOptimize)
            Reconsider(before, CalcPathPoinAngle(before));
        if (after != last)
            Reconsider(after, CalcPathPoinAngle(after));
    }

    // `kept` never runs ahead of `idx`, so no point is overwritten before it has been copied.
    std::size_t kept = 0;
    for (int idx = 0; idx <= last; idx = m_Corners[idx].Next)
        m_Points[kept++] = m_Points[idx];
    m_Points.resize(kept);
}

float Map2DWalkPath::CalcPathPoinAngle(int idx) const
{
    const Vector2 back = m_Points[m_Corners[idx].Previous].Pos - m_Points[idx].Pos;
    const Vector2 ahead = m_Points[m_Corners[idx].Next].Pos - m_Points[idx].Pos;
    const float lengths = std::sqrt(glm::dot(back, back) * glm::dot(ahead, ahead));
    // Points that coincide have no angle; 0 puts them first in line to be cut.
    if (lengths < 1e-15F)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN. Vectors (-1, 0) and (0, 1)
    // give 90, and a cosine of -1 gives exactly 180, which Reconsider tests for.
    const double cosine = std::clamp(glm::dot(back, ahead) / lengths, -1.0F, 1.0F);
    return static_cast<float>(std::acos(cosine)) * 57.29578F;
}

void Map2DWalkPath::Reconsider(int idx, float angle)
{
    m_Corners[idx].Angle = angle;
    m_Corners[idx].HasOptimize = false;
    if (angle == StraightAngle) {
        Unlink(idx);
    } else if (angle < StraightAngle) {
        m_Candidates.emplace_back(angle, idx);
        std::ranges::push_heap(m_Candidates, std::greater());
    }
}

int Map2DWalkPath::FindMinAnglePathPoint()
{
    while (!m_Candidates.empty()) {
        std::ranges::pop_heap(m_Candidates, std::greater());
        const auto [angle, idx] = m_Candidates.back();
        m_Candidates.pop_back();
        // A corner queued at 90 and measured again at 135 has two entries; the one at 90 no longer
        // matches and is dropped.
        if (!m_Corners[idx].HasOptimize && m_Corners[idx].Angle == angle)
            return idx;
    }
    return -1;
}

void Map2DWalkPath::Unlink(int idx)
{
    Corner& corner = m_Corners[idx];
    corner.HasOptimize = true;
    m_Corners[corner.Previous].Next = corner.Next;
    m_Corners[corner.Next].Previous = corner.Previous;
}

bool Map2DWalkPath::CheckTwoPathPointPassable(const Map2DData& data, const Map2DWalkPathPoint& start,
                                              const Map2DWalkPathPoint& end)
{
    const Vector2 step = GetDirection(end.Pos - start.Pos) * data.GetGridUnitSize() * 0.5F;
    // Samples that never leave the end behind, because the points coincide or the line leaves the map, stop a few
    // cells after they should have.
    const Vector2 gridDistance = glm::abs(Vector2(end.GridPos) - Vector2(start.GridPos));
    // Four cells along a row allow 2 * (4 + 0 + 6) = 20 samples, which reach ten cells.
    const int sampleCount = Math::CeilToInt(2 * (gridDistance.x + gridDistance.y + 6));

    Vector2 pos = start.Pos;
    Map2DGridPosition lastGrid = start.GridPos;
    for (int sample = 0; sample < sampleCount; ++sample) {
        pos += step;
        const Map2DGridPosition grid = data.GetGridPosByPos(pos);
        if (grid == lastGrid)
            continue;
        // Tested before the block check, so the end's own cell may be blocked. A point on an edge
        // can leave that cell unsampled, hence passing its column or row counts as arrival too.
        if (grid == end.GridPos || HasPassedEnd(grid.x, lastGrid.x, end.GridPos.x, step.x) ||
            HasPassedEnd(grid.y, lastGrid.y, end.GridPos.y, step.y))
            return true;
        if (data.IsBlockGrid(grid))
            return false;
        lastGrid = grid;
    }
    return true;
}

} // namespace Trunel
