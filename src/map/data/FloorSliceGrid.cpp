/*
 * Maps world positions to floor slices and back to their data. The layout and the slice list are
 * replaced together, so an index that the layout contains is also valid in the list. The rectangle
 * and unit size are set separately, and lookups by position need them.
 */
#include "map/data/FloorSliceGrid.h"

namespace Trunel {

void FloorSliceGrid::SetFloorSliceNum(TileLayout layout)
{
    m_FloorSliceDatas.assign(layout.GetCount(), {});
    m_Layout = layout;
    for (int sliceIdx = 0; sliceIdx < layout.GetCount(); ++sliceIdx)
        m_FloorSliceDatas[sliceIdx].SliceIdx = sliceIdx;
}

void FloorSliceGrid::SetFloorSliceRect(const MapRect& rect, Vector2 unitSize)
{
    m_Rect = rect;
    m_UnitSize = unitSize;
}

void FloorSliceGrid::SetFloorSliceData(int sliceIdx, Vector2 localCenter)
{
    if (m_Layout.Contains(sliceIdx))
        m_FloorSliceDatas[sliceIdx].LocalCenter = localCenter;
}

Vector2Int FloorSliceGrid::GetFloorSlicePosByPos(Vector2 pos) const
{
    return m_Rect.Contains(pos) ? m_Layout.GetNearest(pos - m_Rect.LeftBottom, m_UnitSize) : InvalidTilePos;
}

const FloorSliceData* FloorSliceGrid::GetFloorSliceDataBySliceIdx(int sliceIdx) const
{
    return m_Layout.Contains(sliceIdx) ? &m_FloorSliceDatas[sliceIdx] : nullptr;
}

const FloorSliceData* FloorSliceGrid::GetFloorSliceDataByPos(Vector2 pos) const
{
    // A position outside becomes (-1, -1), then index -1, then null, so no step needs a check of
    // its own.
    return GetFloorSliceDataBySliceIdx(GetFloorSliceIdxByPos(pos));
}

TileRange FloorSliceGrid::CalcInterectFloorSlices(const MapRect& view, const MapRect& floorRect) const
{
    if (!view.Overlaps(floorRect))
        return {};
    // Clipping brings a view that reaches past the floor back to it, so its corners can be looked
    // up as slices.
    const MapRect clipped = view.ClipTo(floorRect);
    const TileRange range{GetFloorSlicePosByPos(clipped.LeftBottom), GetFloorSlicePosByPos(clipped.RightTop), m_Layout};
    // Every empty answer is the same default range.
    return range.IsEmpty() ? TileRange{} : range;
}

} // namespace Trunel
