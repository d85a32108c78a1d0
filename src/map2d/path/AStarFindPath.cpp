/*
 * Moves both ends to passable cells, tries to walk straight from one to the other, and falls back
 * on an A* search when something is in the way. The search works on cell indices and keeps states,
 * costs and parents in m_GridCollection. It stops at the first cell it closes next to the end, and
 * the path is then read back along the parents. The ends and the straight path are members that
 * the steps share, so one finder runs one search at a time.
 */
#include "map2d/path/AStarFindPath.h"

#include "kernel/log/Log.h"
#include "map2d/path/Direction.h"

#include <optional>

namespace Trunel {
namespace {

constexpr int StraightWeight = 10;
// 14 to 10 is close to the square root of two, and keeps the weights whole numbers.
constexpr int DiagonalWeight = 14;

/// A square of cells around a centre, with its sides pushed in where they would leave the map.
class GridRing {
public:
    // In a map 10 cells wide, a centre at x = 2 with radius 5 reaches 2 cells to the left, where
    // the map ends, and the full 5 to the right.
    GridRing(const Map2DData& data, Map2DGridPosition center, int radius)
        : m_Data(data),
          m_Center(center),
          m_Radius(radius),
          m_Low(glm::min(center, Vector2Int(radius))),
          m_High(glm::min(Vector2Int(data.GetGridWidth(), data.GetGridHeight()) - 1 - center, Vector2Int(radius)))
    {
    }

    // When all four sides have been pushed in, the smaller rings have already covered the whole
    // map.
    bool IsOffTheMap() const { return std::max({m_Low.x, m_Low.y, m_High.x, m_High.y}) < m_Radius; }

    /// Looks from the middles of the sides outwards.
    std::optional<Map2DGridPosition> FindPassable() const
    {
        // The smaller rings have seen all but the ends of a side that was pushed in. Leaving the rest out keeps a long
        // and narrow map from taking quadratic time.
        const Vector2Int extent = glm::max(m_Low, m_High);
        const int reach = std::min(extent.x, extent.y);
        for (int k = 0; k <= reach; ++k) {
            if (const auto found = FindPassableAt(k))
                return found;
        }
        // The last call adds the corners, which lie at k == m_Radius and are out of reach of the
        // loop when one direction was pushed in.
        return reach < m_Radius ? FindPassableAt(m_Radius) : std::nullopt;
    }

private:
    /// Tries the cells `k` from the middle of each side: below, left, above, right. Each corner belongs to one side.
    std::optional<Map2DGridPosition> FindPassableAt(int k) const
    {
        // The flag says whether k still lies on that half of the side. One half takes its corner
        // with <= and the other leaves it out with <, so with all extents at 1, k = 1 yields the
        // four corners once each. The order of the entries settles which of several passable cells
        // at the same k wins.
        const std::pair<bool, Vector2Int> candidates[] = {
            {k <= m_High.x, {k, -m_Low.y}}, {k < m_Low.x, {-k, -m_Low.y}},  {k <= m_Low.y, {-m_Low.x, -k}},
            {k < m_High.y, {-m_Low.x, k}},  {k <= m_Low.x, {-k, m_High.y}}, {k < m_High.x, {k, m_High.y}},
            {k <= m_High.y, {m_High.x, k}}, {k < m_Low.y, {m_High.x, -k}},
        };
        for (const auto& [isOnRing, offset] : candidates) {
            if (isOnRing && !m_Data.IsBlockGrid(m_Center + offset))
                return m_Center + offset;
        }
        return std::nullopt;
    }

    const Map2DData& m_Data;
    Map2DGridPosition m_Center;
    int m_Radius;
    // How far the sides are from the centre.
    Vector2Int m_Low;
    Vector2Int m_High;
};

// True once the cell lies past the end on either axis, seen in the direction of travel. An axis
// without movement multiplies to zero and cannot count.
bool HasOvershot(Map2DGridPosition pos, Map2DGridPosition end, Vector2 direction)
{
    const Vector2 beyond = Vector2(pos - end) * direction;
    return beyond.x > 0 || beyond.y > 0;
}

} // namespace

std::vector<Map2DGridPosition> AStarFindPath::FindPathByGridPos(Map2DGridPosition startGridPos,
                                                                Map2DGridPosition endGridPos)
{
    if (!m_Map2DData.IsValidGrid(startGridPos)) {
        Log::Error("[Trunel] Find Path Error: Start Grid Pos Invalid!");
        return {};
    }
    if (!m_Map2DData.IsValidGrid(endGridPos)) {
        Log::Error("[Trunel] Find Path Error: End Grid Pos Invalid!");
        return {};
    }
    // Both become InvalidTilePos when the whole map is blocked, so the comparison below covers
    // that case too.
    m_StartGridPos = FindPassableGrid(startGridPos);
    m_EndGridPos = FindPassableGrid(endGridPos);
    if (m_StartGridPos == m_EndGridPos)
        return {};
    return CheckStraightPath() ? m_PathGridPosList : Search();
}

std::vector<Vector2> AStarFindPath::FindPath(Vector2 startPos, Vector2 endPos)
{
    const Map2DGridPosition startGridPos = m_Map2DData.GetGridPosByPos(startPos);
    const Map2DGridPosition endGridPos = m_Map2DData.GetGridPosByPos(endPos);
    if (startGridPos == InvalidTilePos || endGridPos == InvalidTilePos) {
        Log::Error("[Trunel] Find Path Error: {0} Pos Invalid!", startGridPos == InvalidTilePos ? "Start" : "End");
        return {};
    }
    const std::vector<Map2DGridPosition> grids = FindPathByGridPos(startGridPos, endGridPos);
    std::vector<Vector2> path(grids.size());
    std::ranges::transform(grids, path.begin(), [&](auto gridPos) { return m_Map2DData.GetPosByGridPos(gridPos); });
    return path;
}

Map2DGridPosition AStarFindPath::FindPassableGrid(Map2DGridPosition gridPos) const
{
    if (!m_Map2DData.IsBlockGrid(gridPos))
        return gridPos;
    // Rings grow one cell at a time, so the result is nearest by the larger of the two axis
    // distances, not by straight-line length.
    for (int radius = 1;; ++radius) {
        const GridRing ring(m_Map2DData, gridPos, radius);
        if (ring.IsOffTheMap())
            return InvalidTilePos;
        if (const auto found = ring.FindPassable())
            return *found;
    }
}

// Steps one unit at a time along the line and rounds to cells. From (0, 0) to (4, 2) this gives
// (0, 0), (1, 0), (2, 1), (3, 1), (4, 2). On failure the list holds a partial path, which the
// caller must not use.
bool AStarFindPath::CheckStraightPath()
{
    const Vector2 direction = GetDirection(Vector2(m_EndGridPos - m_StartGridPos));
    m_PathGridPosList.assign(1, m_StartGridPos);
    for (Vector2 pos = m_StartGridPos;;) {
        const Map2DGridPosition current = m_PathGridPosList.back();
        if (std::abs(m_EndGridPos.x - current.x) <= 1 && std::abs(m_EndGridPos.y - current.y) <= 1)
            break;
        // So far out that a float no longer tells one cell from the next.
        if (pos + direction == pos)
            return false;
        pos += direction;
        const Map2DGridPosition next(Math::FloorToInt(pos.x + 0.5F), Math::FloorToInt(pos.y + 0.5F));
        if (next == m_EndGridPos)
            break;
        if (!m_Map2DData.IsPassableGrid(next) || HasOvershot(next, m_EndGridPos, direction))
            return false;
        // A diagonal step moves only about 0.71 on each axis, so two steps can round to the same
        // cell: 0.71 and 1.41 both give 1.
        if (next != current)
            m_PathGridPosList.push_back(next);
    }
    m_PathGridPosList.push_back(m_EndGridPos);
    return true;
}

std::vector<Map2DGridPosition> AStarFindPath::Search()
{
    // Comes before the resize, because the touched indices belong to the previous search and may
    // lie past the end of a smaller map.
    m_GridCollection.Reset();
    ReInitFindPathData();
    // The parent -1 ends the walk back in GetResultPathGrids. The estimate can be 0, since the
    // start is the only open cell when it is popped.
    m_GridCollection.AddGridToOpen(m_Map2DData.GetGridIdxByGridPos(m_StartGridPos), {0, -1}, 0);
    while (m_GridCollection.HasOpenGrid()) {
        const int idx = m_GridCollection.PopGridFromOpen();
        if (StepNextGrid(idx))
            return GetResultPathGrids(idx);
    }
    return {};
}

bool AStarFindPath::StepNextGrid(int idx)
{
    const auto [width, height] = m_Map2DData.GetGridLayout();
    const int x = idx % width;
    const int y = idx / width;
    // The search ends on sight of the end, without waiting for the cheapest way onto it.
    if (std::abs(x - m_EndGridPos.x) <= 1 && std::abs(y - m_EndGridPos.y) <= 1)
        return true;

    const std::uint8_t* flags = m_Map2DData.GetGridFlags().data();
    const int gWeight = m_GridCollection.GetGrid(idx).GWeight;
    for (int nextX = std::max(x - 1, 0); nextX <= std::min(x + 1, width - 1); ++nextX) {
        for (int nextY = std::max(y - 1, 0); nextY <= std::min(y + 1, height - 1); ++nextY) {
            const int nextIdx = nextX + nextY * width;
            const AStarGridState state = m_GridCollection.GetState(nextIdx);
            // This also skips the cell itself, which was closed when it was popped. Closed cells
            // need no second look, because the estimate never drops by more than a step costs, so
            // their cost is final.
            if (state == AStarGridState::Close || (flags[nextIdx] & Map2DData::BlockBit) != 0)
                continue;
            const AStarGrid next{gWeight + (nextX == x || nextY == y ? StraightWeight : DiagonalWeight), idx};
            if (state == AStarGridState::None)
                m_GridCollection.AddGridToOpen(nextIdx, next, CalcGridHWeight(nextX, nextY));
            else if (next.GWeight < m_GridCollection.GetGrid(nextIdx).GWeight)
                m_GridCollection.RefreshGridInOpen(nextIdx, next);
        }
    }
    return false;
}

int AStarFindPath::CalcGridHWeight(int gridX, int gridY) const
{
    const int distanceX = std::abs(gridX - m_EndGridPos.x);
    const int distanceY = std::abs(gridY - m_EndGridPos.y);
    // The exact cost on a map without obstacles: distances of 5 and 2 take 2 diagonal and 3
    // straight steps, 14 * 2 + 10 * 3 = 58.
    return DiagonalWeight * std::min(distanceX, distanceY) + StraightWeight * std::abs(distanceX - distanceY);
}

std::vector<Map2DGridPosition> AStarFindPath::GetResultPathGrids(int lastIdx) const
{
    std::size_t length = 0;
    for (int idx = lastIdx; idx >= 0; idx = m_GridCollection.GetGrid(idx).ParentIdx)
        ++length;
    // The extra last slot keeps the end cell, which the search itself does not enter; the loop
    // below fills the others from back to front.
    std::vector<Map2DGridPosition> path(length + 1, m_EndGridPos);
    for (int idx = lastIdx; idx >= 0; idx = m_GridCollection.GetGrid(idx).ParentIdx)
        path[--length] = m_Map2DData.GetGridPosByGridIdx(idx);
    return path;
}

} // namespace Trunel
