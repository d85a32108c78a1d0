/*
 * Loads a world map step by step and then keeps its floor shown around the camera at one level of
 * detail. Map data, slice template, camera binding and first view follow one another through
 * completion callbacks, and m_LoadRequest holds the caller until success or failure is reported.
 * Afterwards camera moves, size changes and the ShowLod methods all end in ShowFloorSlices.
 * m_ShowLod is both the shown level's index in m_Lods and the sign that a map is up: it is -1
 * until the first show. m_Show guards the completion of a requested show, m_Pass the preload that
 * follows a pass.
 */
#include "mapslg/MapSlgComponent.h"

#include "kernel/core/QoException.h"
#include "kernel/log/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

MapSlgComponent::MapSlgComponent()
{
    // A move refreshes the slices at the current level without ending m_Show, so the completion of
    // a show still under way survives it.
    m_Camera.AddCameraMoveCallback([this] { ShowFloorSlices(m_ShowLod); });
    m_Camera.OrthSizeChanged.Add([this](int lod) { OnCameraOrthSizeChange(lod); });
}

void MapSlgComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("LoadExpandFloorSliceNum", m_LoadExpandFloorSliceNum);
    fields("CheckRecycleFloorSliceIntervalSec", m_CheckRecycleFloorSliceIntervalSec);
    fields("RecycleFloorSliceIdleSec", m_RecycleFloorSliceIdleSec);
}

void MapSlgComponent::OnFrame()
{
    const double now = Engine::Time::GetUnscaledTime();
    if (m_ShowLod < 0 || now < m_NextRecycleTime)
        return;
    // With both settings at 10, a slice that leaves the view just after one check is not yet old
    // enough at the next, 10 seconds on, and goes at the one after, so it can stay for nearly 20
    // seconds.
    m_NextRecycleTime = now + m_CheckRecycleFloorSliceIntervalSec;
    for (const auto& level : m_Lods)
        level->CheckRecycleIdleFloorSlices(m_RecycleFloorSliceIdleSec);
}

void MapSlgComponent::LoadMapSlg(int bornLod, int bornGridX, int bornGridY, LoadMapSlgCallbacks callbacks,
                                 UserData userData)
{
    // Comes before any change, so a refused call leaves the shown map and the pending request as
    // they were.
    if (m_DataManager.RefuseWhileLoading(callbacks.OnFailure, userData))
        return;
    Log::Info("[Trunel] Start Load MapSlg");
    ResetView();
    // Has to follow ResetView and precede LoadMapData, whose handlers take the request from here.
    m_LoadRequest = {std::move(callbacks), std::move(userData)};
    m_BornLod = bornLod;
    m_BornGridPos = {bornGridX, bornGridY};
    m_DataManager.LoadMapData({[this](auto&&...) { LoadFloorData(); },
                               [this](auto& scene, auto& error, auto&) { DoLoadMapSlgFailure(scene, error); }});
}

bool MapSlgComponent::ResetMapSlg()
{
    if (m_DataManager.IsLoading()) {
        Log::Error("[Trunel] Reset MapSlg Error: MapSlg Data is Loading!");
        return false;
    }
    ResetView();
    // Emptied without a call to its callbacks, which is how a load in a later step ends silently.
    m_LoadRequest = {};
    return m_DataManager.ResetMapData();
}

void MapSlgComponent::ResetView()
{
    // Both lifetimes end before the levels are destroyed, so no bound completion or preload can
    // run against a cleared m_Lods. m_ShowLod drops to -1 before that too, which stops OnFrame and
    // makes RequireLod throw.
    m_Show.End();
    m_Pass.End();
    m_ShowLod = -1;
    m_Camera.ResetBindCamera();
    m_Lods.clear();
    m_SliceTemplate.Reset();
}

void MapSlgComponent::LoadFloorData()
{
    // The index in m_Lods is the level number, the same as in FloorLodDatas. The levels get the
    // template object that is loaded just below, so ResetView clears them before it resets the
    // template.
    for (int lod = 0; lod < std::ssize(m_Data.FloorLodDatas); ++lod)
        m_Lods.push_back(std::make_unique<MapSlgFloorLod>(m_Data, lod, m_SliceTemplate));
    m_SliceTemplate.LoadFloorSliceTemplate(
        m_Data.GetMapName(), {[this](auto&&...) { BindCamera(); },
                              [this](auto& scene, auto& error, auto&) { DoLoadMapSlgFailure(scene, error); }});
}

void MapSlgComponent::BindCamera()
{
    // Stands unless the level exists; then BindCamera's own result replaces it, and null means
    // success. A map with 3 levels takes 0 to 2, and one with no levels fails for any number.
    NullableString error = "MapSlg Bind Camera Error: No Such Lod!";
    if (m_BornLod >= 0 && m_BornLod < std::ssize(m_Lods))
        error = m_Camera.BindCamera(MapStage::GetMainCamera(), m_BornLod, m_Data.GetPosByGridPos(m_BornGridPos));
    if (error) {
        DoLoadMapSlgFailure(MapStage::GetActiveSceneAssetName(), *error);
        return;
    }
    m_NextRecycleTime = Engine::Time::GetUnscaledTime() + m_CheckRecycleFloorSliceIntervalSec;
    // This completion is not bound to m_Show, so a ShowLod call made before the first view is in
    // does not cancel the report of the load.
    ShowFloorSlices(m_BornLod, [this](float) { DoLoadMapSlgSuccess(); });
}

void MapSlgComponent::DoLoadMapSlgSuccess()
{
    // Taken out of the member first, so a callback that starts another load can store its own
    // request without this one overwriting or clearing it.
    const auto request = std::exchange(m_LoadRequest, {});
    const float duration = request.GetDuration();
    Log::Info("[Trunel] Load MapSlg Success, Duration: {0}", duration);
    // The arguments are taken by value and worked out before the callback runs. If that callback
    // resets or replaces the map, the event still reports the same figures.
    const auto report = [&](auto... result) {
        Engine::Guarded([&] { Call(request.Callbacks.OnSuccess, result...); });
        LoadMapSlgSuccess.Raise(result...);
    };
    const Vector2 size = m_Data.GetMapUnitSize();
    const Vector2 center = m_Data.GetCenterPos();
    report(MapStage::GetActiveSceneAssetName(), size.x, size.y, center.x, center.y, m_Data.GetGridWidth(),
           m_Data.GetGridHeight(), duration, request.UserData);
}

void MapSlgComponent::DoLoadMapSlgFailure(const std::string& sceneAssetName, const std::string& errorMessage)
{
    Log::Error("[Trunel] Load MapSlg Error: {0}", errorMessage);
    // Emptied before the callback for the same reason as on success: the callback may call
    // LoadMapSlg again.
    const auto request = std::exchange(m_LoadRequest, {});
    Engine::Guarded([&] { Call(request.Callbacks.OnFailure, sceneAssetName, errorMessage, request.UserData); });
    LoadMapSlgFailure.Raise(sceneAssetName, errorMessage, request.UserData);
}

void MapSlgComponent::SetCameraGridPos(int gridX, int gridY)
{
    const auto [x, y] = GetPosByGridPos(gridX, gridY);
    SetCameraPos(x, y);
}

// Guards the index into m_Lods before the camera or the view is touched. It throws during a load
// as well, since m_ShowLod stays -1 until BindCamera has succeeded.
void MapSlgComponent::RequireLod(int lod) const
{
    if (m_ShowLod < 0)
        throw QoException("No world map is loaded.");
    if (lod < 0 || lod >= std::ssize(m_Lods))
        throw QoException("The world map has no such level of detail.");
}

void MapSlgComponent::ShowLod(int lod, ShowMapSlgLodCompleteCallback callback, UserData userData)
{
    RequireLod(lod);
    Log::Info("[Trunel] MapSlg Show Lod: {0}", lod);
    // The camera is set before StartShow, because ShowFloorSlices works out the slices from the
    // camera's view at that moment.
    m_Camera.ShowLodWithCameraPos(lod, m_Camera.GetCameraPos());
    StartShow(lod, std::move(callback), std::move(userData));
}

void MapSlgComponent::ShowLodWithCameraGridPos(int lod, int gridX, int gridY, ShowMapSlgLodCompleteCallback callback,
                                               UserData userData)
{
    const auto [x, y] = GetPosByGridPos(gridX, gridY);
    ShowLodWithCameraPos(lod, x, y, std::move(callback), std::move(userData));
}

void MapSlgComponent::ShowLodWithCameraPos(int lod, float posX, float posY, ShowMapSlgLodCompleteCallback callback,
                                           UserData userData)
{
    RequireLod(lod);
    Log::Info("[Trunel] MapSlg Show Lod With Camera Pos: {0}, ({1}, {2})", lod, posX, posY);
    m_Camera.ShowLodWithCameraPos(lod, {posX, posY});
    StartShow(lod, std::move(callback), std::move(userData));
}

void MapSlgComponent::OnCameraOrthSizeChange(int lod)
{
    // A size change within the level alters just the visible area, so a pending show keeps its
    // completion. A change of level goes through StartShow, which drops it.
    if (lod == m_ShowLod) {
        ShowFloorSlices(lod);
        return;
    }
    Log::Info("[Trunel] MapSlg Switch Lod: {0}", lod);
    StartShow(lod, nullptr, {});
    SwitchMapSlgLodByCamera.Raise(lod);
}

void MapSlgComponent::StartShow(int lod, ShowMapSlgLodCompleteCallback callback, UserData userData)
{
    // Ending the lifetime before the new Bind drops the completion of the show being overtaken;
    // after it, the new one would be dropped too.
    m_Show.End();
    ShowFloorSlices(
        lod, m_Show.Bind([this, lod, callback = std::move(callback), userData = std::move(userData)](float duration) {
            // Copied once, so callback and event name the same scene even if the callback changes
            // it.
            const std::string scene = MapStage::GetActiveSceneAssetName();
            Log::Info("[Trunel] MapSlg Show Lod{0} Done, Duration: {1}", lod, duration);
            Engine::Guarded([&] { Call(callback, scene, lod, userData); });
            ShowMapSlgLodComplete.Raise(scene, lod, userData);
        }));
}

void MapSlgComponent::ShowFloorSlices(int lod, std::function<void(float)> onLoaded)
{
    // A refresh at the same level must not hide it, and -1 has no level to hide.
    if (m_ShowLod >= 0 && m_ShowLod != lod)
        m_Lods[m_ShowLod]->Hide();
    m_ShowLod = lod;
    // The slice size is in pixels and the view in units: 512 pixels at 100 per unit make 5.12, and
    // with m_LoadExpandFloorSliceNum at 2 the view is expanded by 10.24 on both axes.
    const float sliceSize = static_cast<float>(m_Data.GetFloorSliceSize()) / m_Data.GetPixelsPerUnit();
    m_CameraViewRect =
        m_Camera.GetCameraViewRectFast().Expand(Vector2(sliceSize * static_cast<float>(m_LoadExpandFloorSliceNum)));
    m_Lods[lod]->Show(m_CameraViewRect);

    // A newer pass cancels the preload of the one before, so levels aren't filled for a view the
    // camera has left. onLoaded is not bound to m_Pass and still runs.
    m_Pass.End();
    const std::function<void()> preload = m_Pass.Bind([this] { PreloadLodFloorSlices(); });
    m_Lods[lod]->Load(m_CameraViewRect, [onLoaded = std::move(onLoaded), preload](float duration, auto&) {
        // Runs before the preload. If it starts another pass, that ends m_Pass and the call below
        // does nothing.
        Call(onLoaded, duration);
        preload();
    });
}

void MapSlgComponent::PreloadLodFloorSlices()
{
    for (int lod = 0; lod < std::ssize(m_Lods); ++lod) {
        // The other levels load the same enlarged view while hidden, so a switch of level finds
        // textures at hand. No callback is passed, so this starts no further pass.
        if (lod != m_ShowLod)
            m_Lods[lod]->Load(m_CameraViewRect);
    }
}

std::tuple<float, float, float, float> MapSlgComponent::GetCameraViewRect() const
{
    const MapRect view = m_Camera.GetCameraViewRectFast();
    return {view.LeftBottom.x, view.LeftBottom.y, view.RightTop.x, view.RightTop.y};
}

std::tuple<int, int, int, int> MapSlgComponent::GetCameraViewGridRect() const
{
    const auto [left, bottom, right, top] = GetCameraViewRect();
    // Converts the two corners of the plain camera view, not the enlarged one used for loading,
    // into left, bottom, right, top cells.
    return std::tuple_cat(GetGridPosByPos(left, bottom), GetGridPosByPos(right, top));
}

std::tuple<int, int> MapSlgComponent::GetGridPosByPos(float posX, float posY) const
{
    const Vector2Int cell = m_Data.GetGridPosByPos({posX, posY});
    return {cell.x, cell.y};
}

std::tuple<float, float> MapSlgComponent::GetPosByGridPos(int gridX, int gridY) const
{
    const Vector2 pos = m_Data.GetPosByGridPos({gridX, gridY});
    return {pos.x, pos.y};
}

} // namespace Trunel
