#pragma once

#include "map/data/FloorSliceGrid.h"
#include "map2d/culling/Map2DCullingData.h"

namespace Trunel {

/// The floor, cut into square blocks of slices that each list the rectangles touching them. What lies off the floor
/// belongs to the nearest area, and there is always at least one.
class Map2DCullingAreas {
public:
    Map2DCullingAreas() = default;
    Map2DCullingAreas(const FloorSliceGrid& slices, int areaSliceNum)
        : m_FloorLeftBottomPos(slices.GetFloorSliceRect().LeftBottom)
    {
        if (slices.GetLayout().GetCount() == 0)
            return;
        const int side = std::max(areaSliceNum, 1);
        m_AreaUnitSize = slices.GetFloorSliceUnitSize() * static_cast<float>(side);
        m_Layout = {(slices.GetLayout().Width - 1) / side + 1, (slices.GetLayout().Height - 1) / side + 1};
        m_Areas.resize(m_Layout.GetCount());
    }

    void Add(Map2DCullingData& data)
    {
        GetAreas(data.Rect).ForEach([&](int areaIdx) { m_Areas[areaIdx].push_back(&data); });
    }

    void Remove(Map2DCullingData& data)
    {
        GetAreas(data.Rect).ForEach([&](int areaIdx) { std::erase(m_Areas[areaIdx], &data); });
    }

    /// Visits the rectangles of the areas under `rect`, from the bottom left; one that spans several, several times.
    template <class Visit>
    void ForEachNear(const MapRect& rect, Visit visit) const
    {
        GetAreas(rect).ForEach([&](int areaIdx) {
            for (Map2DCullingData* data : m_Areas[areaIdx])
                visit(*data);
        });
    }

private:
    TileRange GetAreas(const MapRect& rect) const
    {
        return {GetAreaPosByPos(rect.LeftBottom), GetAreaPosByPos(rect.RightTop), m_Layout};
    }
    Vector2Int GetAreaPosByPos(Vector2 pos) const
    {
        return m_Layout.GetNearest(pos - m_FloorLeftBottomPos, m_AreaUnitSize);
    }

    Vector2 m_FloorLeftBottomPos;
    Vector2 m_AreaUnitSize{1};
    TileLayout m_Layout{1, 1};
    std::vector<std::vector<Map2DCullingData*>> m_Areas{1};
};

} // namespace Trunel
