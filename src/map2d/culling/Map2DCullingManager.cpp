/*
 * Tracks registered rectangles against the camera view and reports when each turns Show, Hide or
 * Unload. m_CullingDatas owns the records, while the areas and the work lists hold plain pointers
 * to them, so a record must leave the areas and its state list before it is released. A refresh
 * runs when the camera moves, or from Update after a rectangle was added or changed. Each pass
 * settles all states first and then runs the callbacks, during which further refreshes are put off
 * and removed records are kept alive. InitCullingData needs the map data, and nothing can be added
 * before it.
 */
#include "map2d/culling/Map2DCullingManager.h"

#include "kernel/log/Log.h"
#include "map2d/camera/Map2DCameraManager.h"

namespace Trunel {

Map2DCullingManager::Map2DCullingManager(Map2DContext& context, const Map2DCullingSettings& settings,
                                         Map2DCullingStateChangeCallback stateChangeCallback)
    : m_Context(context), m_Settings(settings), m_StateChangeCallback(std::move(stateChangeCallback))
{
}

void Map2DCullingManager::InitCameraMoveCallback()
{
    m_Context.CameraManager->AddCameraMoveCallback([this] { RefreshCameraCulling(); });
}

void Map2DCullingManager::InitCullingData()
{
    ResetCullingData();
    const FloorSliceGrid& slices = m_Context.GetMap2DData().GetFloorSlices();
    // The view is widened by this much before the test, so with slices 5 units wide and a setting
    // of 2, rectangles up to 10 units outside the view already count as in view.
    m_LoadExpandUnitSize = slices.GetFloorSliceUnitSize() * static_cast<float>(m_Settings.LoadExpandFloorSliceNum);
    m_CullingAreas = {slices, m_Settings.CullingAreaSliceNum};
    m_UnloadTimer = {m_Settings.CullingUnloadSec};
    m_HasInit = true;
}

// Ids start again from 1 after this, so an id from the previous map may come to name a new
// rectangle. The pointer lists are emptied before the records go, and no state change is reported.
void Map2DCullingManager::ResetCullingData()
{
    m_HasInit = false;
    m_CullingDirty = false;
    m_CullingGenerateID = 0;
    m_CullingAreas = {};
    m_ShowDatas.clear();
    m_HideDatas.clear();
    for (auto& [cullingID, data] : std::exchange(m_CullingDatas, {}))
        Retire(std::move(data));
}

// Returns 0 when no map is loaded, which is no valid id since the count starts at 1. The first
// callback does not come from here but from a later refresh, if the rectangle is in view.
int Map2DCullingManager::AddCullingData(const MapRect& rect, UserData userData,
                                        Map2DCullingStateChangeCallback callback, bool isFromLua)
{
    if (!m_HasInit) {
        Log::Warning("[Trunel] Map2D Add Culling Data Error: No Map is Loaded!");
        return 0;
    }
    Pooled<Map2DCullingData> data = ReferencePool::Acquire<Map2DCullingData>();
    data->CullingID = ++m_CullingGenerateID;
    data->Rect = rect;
    data->UserData = std::move(userData);
    data->StateChangeCallback = std::move(callback);
    data->IsFromLua = isFromLua;
    m_CullingAreas.Add(*data);
    m_CullingDatas.emplace(m_CullingGenerateID, std::move(data));
    m_CullingDirty = true;
    return m_CullingGenerateID;
}

void Map2DCullingManager::RefreshCullingData(int cullingID, const MapRect& rect)
{
    const auto found = m_CullingDatas.find(cullingID);
    if (found == m_CullingDatas.end())
        return;
    Map2DCullingData& data = *found->second;
    // The areas to clear are worked out from the rectangle, so this must run while the old one is
    // still in place; otherwise pointers would stay behind in areas that the new one does not
    // touch.
    m_CullingAreas.Remove(data);
    data.Rect = rect;
    m_CullingAreas.Add(data);
    m_CullingDirty = true;
}

void Map2DCullingManager::RemoveCullingData(int cullingID)
{
    // Extracting keeps the record alive through the clean-up below. One in Unload is in neither
    // state list.
    auto entry = m_CullingDatas.extract(cullingID);
    if (!entry)
        return;
    Map2DCullingData& data = *entry.mapped();
    m_CullingAreas.Remove(data);
    if (data.State == Map2DCullingState::Show)
        std::erase(m_ShowDatas, &data);
    else if (data.State == Map2DCullingState::Hide)
        RemoveFromHidden(data);
    Retire(std::move(entry.mapped()));
}

void Map2DCullingManager::RefreshCameraCulling()
{
    // A call from inside a callback only leaves the flag set, and the next Update does the work.
    // Any other call clears it.
    m_CullingDirty = m_IsNotifying;
    if (m_IsNotifying || m_CullingDatas.empty())
        return;
    CalcInerectCullingDatas(m_Context.CameraManager->GetCameraViewRectFast().Expand(m_LoadExpandUnitSize));

    // Every state is settled before anyone is told, so that a callback finds nothing half done.
    for (Map2DCullingData* data : m_ShowDatas) {
        // What is still in view was stamped with the current pass just before, so an older number
        // means that it has left.
        if (data->InViewPass != m_Pass) {
            AddToHidden(*data);
            m_ChangedDatas.push_back(data);
        }
    }
    std::erase_if(m_ShowDatas, [](const Map2DCullingData* data) { return data->State != Map2DCullingState::Show; });

    for (Map2DCullingData* data : m_EnteringDatas) {
        if (data->State == Map2DCullingState::Hide)
            RemoveFromHidden(*data);
        data->State = Map2DCullingState::Show;
        data->HideTimestamp = Engine::Time::GetUnscaledTime();
        m_ShowDatas.push_back(data);
        m_ChangedDatas.push_back(data);
    }
    RunCullingStateChangeCallbacks();
}

void Map2DCullingManager::TryRefreshCameraCulling()
{
    if (m_CullingDirty)
        RefreshCameraCulling();
}

void Map2DCullingManager::Update(float unscaledDeltaTime)
{
    // A pending refresh goes first, so that a rectangle it brings back into view has left the
    // hidden list before the unload check.
    TryRefreshCameraCulling();
    if (m_HasInit && m_UnloadTimer.Advance(unscaledDeltaTime))
        CheckHideCullingDataUnload();
}

/// Marks what is in view with a new pass number, and lists those of them that are not shown yet.
void Map2DCullingManager::CalcInerectCullingDatas(const MapRect& view)
{
    ++m_Pass;
    m_EnteringDatas.clear();
    m_CullingAreas.ForEachNear(view, [&](Map2DCullingData& data) {
        // A rectangle that spans several areas comes up once for each, and the pass number lets it
        // through only once. Areas are coarser than the view, so the overlap still has to be
        // tested.
        if (data.InViewPass == m_Pass || !data.Rect.Overlaps(view))
            return;
        data.InViewPass = m_Pass;
        if (data.State != Map2DCullingState::Show)
            m_EnteringDatas.push_back(&data);
    });
}

void Map2DCullingManager::CheckHideCullingDataUnload()
{
    const double now = Engine::Time::GetUnscaledTime();
    // The expired ones are copied out first, because RemoveFromHidden reorders m_HideDatas. With a
    // limit of 10 seconds, a rectangle shown at 100 and hidden at 105 goes at the first check from
    // 110 on.
    std::ranges::copy_if(m_HideDatas, std::back_inserter(m_ChangedDatas), [&](const Map2DCullingData* data) {
        return now - data->HideTimestamp >= m_Settings.CullingUnloadSec;
    });
    for (Map2DCullingData* data : m_ChangedDatas) {
        RemoveFromHidden(*data);
        data->State = Map2DCullingState::Unload;
    }
    RunCullingStateChangeCallbacks();
}

void Map2DCullingManager::AddToHidden(Map2DCullingData& data)
{
    data.State = Map2DCullingState::Hide;
    data.HidePos = m_HideDatas.size();
    m_HideDatas.push_back(&data);
}

// Fills the gap with the last entry, so the cost does not grow with the list: removing place 1 of
// 4 moves the entry from place 3 to 1 and updates its HidePos. The state is left to the caller.
void Map2DCullingManager::RemoveFromHidden(const Map2DCullingData& data)
{
    m_HideDatas[data.HidePos] = m_HideDatas.back();
    m_HideDatas[data.HidePos]->HidePos = data.HidePos;
    m_HideDatas.pop_back();
}

void Map2DCullingManager::RunCullingStateChangeCallbacks()
{
    m_IsNotifying = true;
    for (const Map2DCullingData* data : m_ChangedDatas) {
        const auto notify = [&](const Map2DCullingStateChangeCallback& callback) {
            // Tested before each of the two callbacks, as the first may remove the very rectangle
            // that the second would report.
            if (!data->IsRemoved)
                Engine::Guarded([&] { Call(callback, data->CullingID, data->State, data->UserData, data->IsFromLua); });
        };
        notify(data->StateChangeCallback);
        notify(m_StateChangeCallback);
    }
    m_IsNotifying = false;
    m_ChangedDatas.clear();
    m_RetiredDatas.clear();
}

// While callbacks run, m_ChangedDatas may still point to the record, so it is parked until the
// loop is over. Otherwise it is released when this returns.
void Map2DCullingManager::Retire(Pooled<Map2DCullingData> data)
{
    data->IsRemoved = true;
    if (m_IsNotifying)
        m_RetiredDatas.push_back(std::move(data));
}

} // namespace Trunel
