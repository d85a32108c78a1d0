/*
 * Derives a map's cell grid, and the world rectangle it covers, from pixel size, cell size, pixels
 * per unit and centre. Each setter recomputes the derived values, so they can be called in any
 * order. Positions and cells are converted from the rectangle's left bottom corner.
 */
#include "map/data/MapGridData.h"

#include "platform/base/FormatError.h"

#include <utility>

namespace Trunel {

TileLayout MapGridData::CalcGridLayout(int mapWidth, int mapHeight, int gridSize)
{
    // Also keeps the division below from dividing by zero.
    if (gridSize < 1)
        return {};
    const auto cellsOver = [&](int pixels) {
        // A partly covered cell counts: 100 pixels in cells of 32 make 3.125, so 4.
        return Math::CeilToInt(static_cast<float>(pixels) / static_cast<float>(gridSize));
    };
    const TileLayout grid{cellsOver(mapWidth), cellsOver(mapHeight)};
    if (grid.Width < 0 || grid.Height < 0 || !std::in_range<int>(std::int64_t{grid.Width} * grid.Height))
        throw FormatError("The map's size is negative or too large.");
    return grid;
}

void MapGridData::SetMapSize(int width, int height, int gridSize)
{
    // Comes first because it may throw, and the old size then stays whole.
    m_Grid = CalcGridLayout(width, height, gridSize);
    m_MapWidth = width;
    m_MapHeight = height;
    m_GridSize = gridSize;
    RefreshGridUnitData();
}

void MapGridData::SetPixelsPerUnit(float pixelsPerUnit)
{
    m_PixelsPerUnit = pixelsPerUnit;
    RefreshGridUnitData();
}

void MapGridData::SetCenterPos(Vector2 centerPos)
{
    m_CenterPos = centerPos;
    RefreshGridUnitData();
}

Vector2Int MapGridData::GetGridPosByPos(Vector2 pos) const
{
    // Contains accepts the right and top edges, but a position there would belong to a cell past
    // the last one.
    if (!m_GridRect.Contains(pos) || pos.x == m_GridRect.RightTop.x || pos.y == m_GridRect.RightTop.y)
        return InvalidTilePos;
    return m_Grid.GetNearest(pos - m_GridRect.LeftBottom, Vector2(m_GridUnitSize));
}

Vector2 MapGridData::GetPosByGridPos(Vector2Int gridPos) const
{
    if (!IsValidGrid(gridPos))
        return {};
    // With the corner at (0, 0) and cells of 2 units, cell (3, 1) has its centre at (7, 3).
    return m_GridRect.LeftBottom + m_GridUnitSize * Vector2(gridPos) + m_GridUnitSize * 0.5F;
}

void MapGridData::RefreshGridUnitData()
{
    if (m_PixelsPerUnit > 0) {
        // 32 pixels at 16 per unit make cells of 2 units; 4 by 3 of them reach 4 and 3 units from
        // the centre.
        m_GridUnitSize = static_cast<float>(m_GridSize) / m_PixelsPerUnit;
        m_GridRect = MapRect::Around(m_CenterPos, Vector2(m_Grid.Width, m_Grid.Height) * m_GridUnitSize * 0.5F);
    } else {
        m_GridUnitSize = 0;
        m_GridRect = {};
    }
}

} // namespace Trunel
