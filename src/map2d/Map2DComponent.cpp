/*
 * Owns the managers of the 2D map through a shared context, updates two of them every frame, and
 * runs a map load as a chain of callbacks. LoadMap2D asks for the data, then
 * OnLoadMap2DDataSuccess prepares the managers and asks for the floor template, and then the
 * camera is bound if that was requested. Each step gets its callbacks from ContinueLoad, so a
 * failure in one of them ends in DoLoadMap2DFailure. InitComponent must run before a load, since
 * GetContext throws without a context.
 */
#include "map2d/Map2DComponent.h"

#include "kernel/core/QoException.h"
#include "kernel/log/Log.h"
#include "map2d/decorate/Map2DDecorateManager.h"
#include "map2d/floor/Map2DFloorManager.h"
#include "map2d/path/AStarFindPath.h"
#include "map2d/walk/Map2DWalkerManager.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

void Map2DComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("LoadExpandFloorSliceNum", m_Settings.LoadExpandFloorSliceNum);
    fields("CullingAreaSliceNum", m_Settings.CullingAreaSliceNum);
    fields("CullingUnloadSec", m_Settings.CullingUnloadSec);
}

void Map2DComponent::InitComponent()
{
    // A second call changes nothing. On the first, the context comes before the managers that take
    // a reference to it, and the data manager before the path finder, which is handed the map data
    // when it is made.
    if (m_Map2DContext)
        return;
    InitMap2DContext();
    InitMap2DDataManager();
    InitMap2DCameraManager();
    InitMap2DFloorManager();
    InitMap2DDecorateManager();
    InitMap2DFindPathManager();
    InitMap2DWalkerManager();
    InitMap2DCullingManager();
    // In this order, so that the floor is asked for before what stands on it.
    m_Map2DContext->FloorManager->InitCameraMoveCallback();
    m_Map2DContext->CullingManager->InitCameraMoveCallback();
}

Map2DContext& Map2DComponent::GetContext() const
{
    if (!m_Map2DContext)
        throw QoException("Map2DComponent is not initialised.");
    return *m_Map2DContext;
}

void Map2DComponent::InitMap2DContext()
{
    m_Map2DContext = std::make_shared<Map2DContext>();
}

void Map2DComponent::InitMap2DDataManager()
{
    m_Map2DContext->DataManager = std::make_unique<Map2DDataManager>();
}

void Map2DComponent::InitMap2DCameraManager()
{
    // The camera manager knows nothing of this component's events. These two functions put the
    // component in front of the results as the sender and raise the matching event.
    BindMap2DCameraCallbacks raiseEvents{
        [this](const auto&... result) { RaiseEvent(BindMap2DCameraSuccess, *this, result...); },
        [this](const auto&... error) { RaiseEvent(BindMap2DCameraFailure, *this, error...); },
    };
    m_Map2DContext->CameraManager = std::make_unique<Map2DCameraManager>(*m_Map2DContext, std::move(raiseEvents));
}

void Map2DComponent::InitMap2DFloorManager()
{
    m_Map2DContext->FloorManager =
        std::make_unique<Map2DFloorManager>(*m_Map2DContext, m_Settings.LoadExpandFloorSliceNum);
}

void Map2DComponent::InitMap2DDecorateManager()
{
    m_Map2DContext->DecorateManager = std::make_unique<Map2DDecorateManager>(*m_Map2DContext);
}

void Map2DComponent::InitMap2DFindPathManager()
{
    m_Map2DContext->FindPathManager = std::make_unique<Map2DFindPathManager>(GetData());
}

void Map2DComponent::InitMap2DWalkerManager()
{
    m_Map2DContext->WalkerManager = std::make_unique<Map2DWalkerManager>(*m_Map2DContext);
}

void Map2DComponent::InitMap2DCullingManager()
{
    m_Map2DContext->CullingManager = std::make_unique<Map2DCullingManager>(
        *m_Map2DContext, m_Settings, std::bind_front(&Map2DComponent::OnCullingStateChange, this));
}

void Map2DComponent::OnDestroyed()
{
    // The component may be destroyed without ever being initialised, and ResetManagers uses the
    // context without a test.
    if (m_Map2DContext)
        ResetManagers();
    QoComponentBase::OnDestroyed();
}

void Map2DComponent::OnFrame()
{
    // Frames may come before InitComponent, and are then ignored instead of ending in the
    // exception of GetContext.
    if (!m_Map2DContext)
        return;
    m_Map2DContext->FloorManager->Update();
    // Culling counts real time, so slowing or pausing the game's time scale does not hold it up.
    m_Map2DContext->CullingManager->Update(Engine::Time::GetUnscaledDeltaTime());
}

void Map2DComponent::LoadMap2D(int bornGridX, int bornGridY, bool isAutoBindCamera, LoadMap2DCallbacks callbacks,
                               UserData userData)
{
    const Map2DContext& context = GetContext();
    // The refusal goes to the callbacks of the new request. It returns before any member changes,
    // so the load under way keeps its own caller and born position.
    if (context.DataManager->RefuseWhileLoading(callbacks.OnFailure, userData))
        return;
    Log::Info("[Trunel] Start Load Map2D");
    // An earlier load may be past its data and still waiting for the template or the camera. Its
    // answers are cut off before m_LoadCaller is replaced, or they would be reported to the new
    // caller.
    m_Load.End();
    m_LoadCaller = {std::move(callbacks), std::move(userData)};
    // The cell is kept as it is, because it can be turned into a position only when the grid of
    // the new map is known.
    m_BornGridPos = {bornGridX, bornGridY};
    m_IsAutoBindCamera = isAutoBindCamera;
    const Engine::Transform* stage = MapStage::Find(Map2DStageNames::Get().MapStageSceneObjectName);
    // GetGridPosByScreenPos uses this depth later. It is read once per load, so a stage moved in z
    // afterwards is not noticed until the next one.
    m_MapStageDepth = stage ? stage->GetPosition().z : 0;

    context.WalkerManager->InitWalkerData();
    context.DataManager->LoadMapData(ContinueLoad(&Map2DComponent::OnLoadMap2DDataSuccess));
}

bool Map2DComponent::ResetMap2D()
{
    if (GetContext().DataManager->IsLoading()) {
        Log::Error("[Trunel] Reset Map2D Error: Map2D Data is Loading!");
        return false;
    }
    // The managers are reset first and the map data last, so they let go while the data they work
    // with is still there.
    ResetManagers();
    return m_Map2DContext->DataManager->ResetMapData();
}

std::string Map2DComponent::GetRuntimeSceneAssetName(const std::string& sceneAssetName) const
{
    return Map2DDataManager::GetRuntimeSceneAssetName(sceneAssetName);
}

MapCallbacks Map2DComponent::ContinueLoad(void (Map2DComponent::*next)(const std::string&))
{
    // Binding to m_Load makes the answers of this step lapse once the load has ended. The duration
    // of the single step is dropped, as DoLoadMap2DSuccess measures the whole load from
    // m_LoadCaller.
    return {
        m_Load.Bind([this, next](const std::string& name, float, auto&) { (this->*next)(name); }),
        m_Load.Bind([this](auto& name, auto& errorMessage, auto&) { DoLoadMap2DFailure(name, errorMessage); }),
    };
}

void Map2DComponent::OnLoadMap2DDataSuccess(const std::string& /*runtimeSceneAssetName*/)
{
    const Map2DContext& context = GetContext();
    // Of a map that was not reset: its floor and decorations must not follow the camera over the new one.
    context.FloorManager->ResetFloorData();
    context.CullingManager->ResetCullingData();

    context.FindPathManager->ReInitFindPathData();
    // A born cell outside the grid gives (0, 0), so the walker then starts at the world's origin.
    // This has to follow the data load, since the conversion uses the new grid.
    context.WalkerManager->InitMainWalkerBornPos(GetData().GetPosByGridPos(m_BornGridPos));
    context.CameraManager->BindMainWalker(context.WalkerManager->GetMainWalker());
    context.CullingManager->InitCullingData();
    context.DecorateManager->InitDecorateData();
    context.FloorManager->InitFloorData();
    context.FloorManager->LoadFloorSliceTemplate(ContinueLoad(&Map2DComponent::OnLoadMap2DFloorSliceTemplateSuccess));
}

void Map2DComponent::OnLoadMap2DFloorSliceTemplateSuccess(const std::string& runtimeSceneAssetName)
{
    // With the camera included, the bind decides how the load ends: if it fails, the load fails
    // too. Otherwise the template was the last step.
    if (m_IsAutoBindCamera)
        BindCamera(MapStage::GetMainCamera(), ContinueLoad(&Map2DComponent::DoLoadMap2DSuccess));
    else
        DoLoadMap2DSuccess(runtimeSceneAssetName);
}

void Map2DComponent::DoLoadMap2DSuccess(const std::string& runtimeSceneAssetName)
{
    // The caller is taken out of the member before it is called. Its callback may start another
    // load, whose caller would otherwise be overwritten or mixed up with this one.
    const Caller<LoadMap2DCallbacks> caller = std::exchange(m_LoadCaller, {});
    const float duration = caller.GetDuration();
    Log::Info("[Trunel] Load Map2D Success, Duration: {0}", duration);
    Engine::Guarded([&] { Call(caller.Callbacks.OnSuccess, runtimeSceneAssetName, duration, caller.UserData); });
    LoadMap2DSuccess.Raise();
}

void Map2DComponent::DoLoadMap2DFailure(const std::string& runtimeSceneAssetName, const std::string& errorMessage)
{
    const Caller<LoadMap2DCallbacks> caller = std::exchange(m_LoadCaller, {});
    Log::Error("[Trunel] Load Map2D Error: {0}", errorMessage);
    Engine::Guarded([&] { Call(caller.Callbacks.OnFailure, runtimeSceneAssetName, errorMessage, caller.UserData); });
    LoadMap2DFailure.Raise();
}

void Map2DComponent::ResetManagers()
{
    // The load ends first, so that no late answer can set up managers that are being reset. The
    // map data is left alone here; ResetMap2D clears it separately.
    m_Load.End();
    m_Map2DContext->WalkerManager->ResetWalkerData();
    m_Map2DContext->DecorateManager->ResetDecorateData();
    m_Map2DContext->CullingManager->ResetCullingData();
    m_Map2DContext->FloorManager->ResetFloorData();
    m_Map2DContext->CameraManager->ResetBindCamera();
}

void Map2DComponent::OnCullingStateChange(int cullingID, Map2DCullingState state, const UserData& userData,
                                          bool isFromLua)
{
    // This event is raised for rectangles of both origins. Those added from Lua raise a second
    // one, which carries no user data, so the receiver has to tell them apart by the ID.
    RaiseEvent(Map2DCullingStateChange, *this, cullingID, state, userData);
    if (isFromLua)
        Map2DFromLuaCullingStateChange.Raise(cullingID, state);
}

} // namespace Trunel
