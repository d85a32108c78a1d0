#pragma once

#include "map/MapRect.h"
#include "map/TileLayout.h"

#include <vector>

namespace Trunel {

struct FloorSliceData {
    int SliceIdx = -1;
    /// The centre of the slice's picture, relative to the floor object.
    Vector2 LocalCenter;
};

/// How one floor is cut into slices: the floor of the 2D map, or one level of detail of the world map.
class FloorSliceGrid {
public:
    /// Makes new slices, all centred on the origin.
    void SetFloorSliceNum(TileLayout layout);
    /// Where the slices lie in the world, and how large one is.
    void SetFloorSliceRect(const MapRect& rect, Vector2 unitSize);
    /// An index outside the grid is ignored.
    void SetFloorSliceData(int sliceIdx, Vector2 localCenter);

    const TileLayout& GetLayout() const { return m_Layout; }
    const MapRect& GetFloorSliceRect() const { return m_Rect; }
    Vector2 GetFloorSliceUnitSize() const { return m_UnitSize; }
    const std::vector<FloorSliceData>& GetFloorSliceDatas() const { return m_FloorSliceDatas; }

    // What is outside gives -1, (-1, -1) or null. All four edges of the rectangle are inside.
    Vector2Int GetFloorSlicePosByPos(Vector2 pos) const;
    Vector2Int GetFloorSlicePosBySliceIdx(int sliceIdx) const { return m_Layout.GetPos(sliceIdx); }
    int GetFloorIdxBySlicePos(Vector2Int slicePos) const { return m_Layout.GetIdx(slicePos); }
    int GetFloorSliceIdxByPos(Vector2 pos) const { return m_Layout.GetIdx(GetFloorSlicePosByPos(pos)); }
    const FloorSliceData* GetFloorSliceDataBySliceIdx(int sliceIdx) const;
    const FloorSliceData* GetFloorSliceDataByPos(Vector2 pos) const;

    /// The slices under the part of `view` that is on the map's floor.
    TileRange CalcInterectFloorSlices(const MapRect& view, const MapRect& floorRect) const;

private:
    TileLayout m_Layout;
    MapRect m_Rect;
    Vector2 m_UnitSize;
    std::vector<FloorSliceData> m_FloorSliceDatas;
};

} // namespace Trunel
