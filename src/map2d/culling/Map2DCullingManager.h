#pragma once

#include "kernel/core/IntervalTimer.h"
#include "kernel/pool/ReferencePool.h"
#include "map2d/Map2DContext.h"
#include "map2d/culling/Map2DCullingAreas.h"

namespace Trunel {

struct Map2DCullingSettings {
    /// By how many floor slices the view is widened on each side.
    int LoadExpandFloorSliceNum = 1;
    /// The side of a culling area, in floor slices.
    int CullingAreaSliceNum = 4;
    /// How often hidden rectangles are checked, and how long ago one must have turned Show to be unloaded.
    float CullingUnloadSec = 30;
};

/// Tells the owners of things on the map when each comes into view, leaves it, and has been away long enough to be
/// unloaded. A pass costs as much as there is near the camera, however large the map.
///
/// A callback may add, move and remove rectangles, move the camera or reset the map. A rectangle that it removes hears
/// nothing more, and a pass that it asks for runs in the next frame step.
class Map2DCullingManager {
public:
    /// `stateChangeCallback` hears of every rectangle, after the rectangle's own callback.
    Map2DCullingManager(Map2DContext& context, const Map2DCullingSettings& settings,
                        Map2DCullingStateChangeCallback stateChangeCallback);

    void InitCameraMoveCallback();
    /// For a map whose data has loaded. Ids start from 1 again.
    void InitCullingData();
    /// Drops every rectangle, and tells nobody.
    void ResetCullingData();

    /// Returns the rectangle's id, or 0 with a warning while there is no map. It takes part from the next pass on.
    int AddCullingData(const MapRect& rect, UserData userData, Map2DCullingStateChangeCallback callback,
                       bool isFromLua);
    // An unknown id is ignored.
    void RefreshCullingData(int cullingID, const MapRect& rect);
    void RemoveCullingData(int cullingID);

    /// One pass. Every Hide is told before any Show.
    void RefreshCameraCulling();
    /// The pass, if a rectangle has been added or moved since the last.
    void TryRefreshCameraCulling();
    void Update(float unscaledDeltaTime);

private:
    void CalcInerectCullingDatas(const MapRect& view);
    void CheckHideCullingDataUnload();
    void AddToHidden(Map2DCullingData& data);
    void RemoveFromHidden(const Map2DCullingData& data);
    void RunCullingStateChangeCallbacks();
    void Retire(Pooled<Map2DCullingData> data);

    Map2DContext& m_Context;
    Map2DCullingSettings m_Settings;
    Map2DCullingStateChangeCallback m_StateChangeCallback;

    bool m_HasInit = false;
    bool m_CullingDirty = false;
    bool m_IsNotifying = false;
    int m_CullingGenerateID = 0;
    std::uint64_t m_Pass = 0;
    Vector2 m_LoadExpandUnitSize;
    IntervalTimer m_UnloadTimer;

    std::unordered_map<int, Pooled<Map2DCullingData>> m_CullingDatas;
    Map2DCullingAreas m_CullingAreas;
    /// In the order in which they turned Show.
    std::vector<Map2DCullingData*> m_ShowDatas;
    std::vector<Map2DCullingData*> m_HideDatas;
    std::vector<Map2DCullingData*> m_EnteringDatas;
    /// Those whose new state has not been told yet.
    std::vector<Map2DCullingData*> m_ChangedDatas;
    /// Removed by a callback, and kept until the last one has returned.
    std::vector<Pooled<Map2DCullingData>> m_RetiredDatas;
};

} // namespace Trunel
