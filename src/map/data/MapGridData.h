#pragma once

#include "map/MapRect.h"
#include "map/TileLayout.h"

#include <string>

namespace Trunel {

/// What the data of both maps begin with: a picture of so many pixels, a square grid over it, and its place in the
/// world. Without a grid, every cell and position is outside.
class MapGridData {
public:
    /// Throws FormatError when a side would be negative, or the cells too many to number.
    static TileLayout CalcGridLayout(int mapWidth, int mapHeight, int gridSize);

    const std::string& GetMapName() const { return m_MapName; }
    void SetMapName(std::string mapName) { m_MapName = std::move(mapName); }

    // In pixels.
    int GetMapWidth() const { return m_MapWidth; }
    int GetMapHeight() const { return m_MapHeight; }
    int GetGridSize() const { return m_GridSize; }
    int GetFloorSliceSize() const { return m_FloorSliceSize; }
    void SetMapSize(int width, int height, int gridSize);
    void SetFloorSliceSize(int floorSliceSize) { m_FloorSliceSize = floorSliceSize; }

    // In cells.
    int GetGridWidth() const { return m_Grid.Width; }
    int GetGridHeight() const { return m_Grid.Height; }
    const TileLayout& GetGridLayout() const { return m_Grid; }

    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);

    // In world units.
    float GetGridUnitSize() const { return m_GridUnitSize; }
    Vector2 GetMapUnitSize() const { return Vector2(m_MapWidth, m_MapHeight) / m_PixelsPerUnit; }
    Vector2 GetCenterPos() const { return m_CenterPos; }
    void SetCenterPos(Vector2 centerPos);
    /// What the cells cover.
    const MapRect& GetGridRect() const { return m_GridRect; }
    /// What the floor slices cover.
    const MapRect& GetFloorRect() const { return m_FloorRect; }
    void SetFloorRect(const MapRect& floorRect) { m_FloorRect = floorRect; }
    /// What the picture covers, which is what a camera may see.
    MapRect GetBorderRect() const { return {m_FloorRect.LeftBottom, m_FloorRect.LeftBottom + GetMapUnitSize()}; }

    // What is outside the grid gives -1 or (-1, -1). Its left and bottom edges are inside, the other two outside.
    bool IsValidGrid(Vector2Int gridPos) const { return m_Grid.Contains(gridPos); }
    int GetGridIdxByGridPos(Vector2Int gridPos) const { return m_Grid.GetIdx(gridPos); }
    Vector2Int GetGridPosByGridIdx(int gridIdx) const { return m_Grid.GetPos(gridIdx); }
    Vector2Int GetGridPosByPos(Vector2 pos) const;
    int GetGridIdxByPos(Vector2 pos) const { return m_Grid.GetIdx(GetGridPosByPos(pos)); }
    /// The centre of the cell; (0, 0) for one outside the grid.
    Vector2 GetPosByGridPos(Vector2Int gridPos) const;

protected:
    explicit MapGridData(int floorSliceSize) : m_FloorSliceSize(floorSliceSize) {}

private:
    void RefreshGridUnitData();

    std::string m_MapName;
    int m_MapWidth = 0;
    int m_MapHeight = 0;
    int m_GridSize = 0;
    int m_FloorSliceSize;
    TileLayout m_Grid;
    float m_PixelsPerUnit = 100;
    float m_GridUnitSize = 0;
    Vector2 m_CenterPos;
    MapRect m_GridRect;
    MapRect m_FloorRect;
};

} // namespace Trunel
