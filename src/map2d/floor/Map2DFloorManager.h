#pragma once

#include "map/asset/MapAssetTable.h"
#include "map/floor/FloorSliceDisplay.h"
#include "map2d/Map2DContext.h"

namespace Trunel {

using LoadMap2DFloorSlicesCompleteCallback = MapAssetsCompleteCallback;
using LoadMap2DFloorSliceTemplateCallbacks = MapCallbacks;

/// Keeps the floor slices under the camera's view, and a margin around it, on screen. While nothing else is loading
/// it fetches the rest of the floor, one slice at a time. No slice is given back before the map is reset.
class Map2DFloorManager {
public:
    /// The margin is so many slices wide.
    Map2DFloorManager(Map2DContext& context, int loadExpandFloorSliceNum);

    void InitCameraMoveCallback();
    /// For a map whose data has loaded.
    void InitFloorData();
    /// Callers who still wait are not told.
    void ResetFloorData();
    void LoadFloorSliceTemplate(LoadMap2DFloorSliceTemplateCallbacks callbacks, UserData userData = {});

    /// Calls back when the slices are in, and at once when the view covers the same slices as before.
    void ShowCameraFloorSlices(LoadMap2DFloorSlicesCompleteCallback callback = nullptr, UserData userData = {});
    /// Loads what the camera would need at `pos`, and shows nothing.
    void PreloadViewRectFloorSlices(Vector2 pos, LoadMap2DFloorSlicesCompleteCallback callback, UserData userData = {});
    void Update();

private:
    MapAssetTable::Source DescribeSlices();
    TileRange CalcInterectFloorSlices(const MapRect& view) const;

    Map2DContext& m_Context;
    int m_LoadExpandFloorSliceNum;
    FloorSliceTemplate m_FloorSliceTemplate;
    MapAssetTable m_FloorSliceTextures;
    /// Only while there is a map.
    std::optional<FloorSliceDisplay> m_Display;
    bool m_CanPreloadFloorSlices = false;
    /// Every slice before it has been requested.
    int m_NextPreloadSliceIdx = 0;
};

} // namespace Trunel
