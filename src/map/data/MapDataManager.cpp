/*
 * Runs one load at a time: the active scene gives the map name, the data asset is fetched, its
 * bytes go to StartUnserialize, and the result returns through OnUnserializeDone. m_Request is set
 * for just that span and serves as the loading flag. Both endings, success and failure, take it
 * out before they call back.
 */
#include "map/data/MapDataManager.h"

#include "kernel/log/Log.h"
#include "map/asset/MapAssetPaths.h"
#include "platform/engine/asset/TextAsset.h"
#include "scene/SceneComponent.h"

namespace Trunel {

std::string MapDataManagerBase::GetMapNameByRuntimeSceneAssetName(const std::string& runtimeSceneAssetName)
{
    constexpr std::string_view Suffix = "_Runtime";
    // "Town_Runtime" becomes "Town"; a name without the suffix stays as it is, and a missing scene
    // name becomes an empty one.
    std::string name = SceneComponent::GetSceneName(runtimeSceneAssetName).value_or("");
    if (name.ends_with(Suffix))
        name.resize(name.size() - Suffix.size());
    return name;
}

std::string MapDataManagerBase::GetRuntimeSceneAssetName(const std::string& sceneAssetName)
{
    return MapAssetPaths::GetRuntimeSceneAssetPath(SceneComponent::GetSceneName(sceneAssetName).value_or(""));
}

bool MapDataManagerBase::RefuseWhileLoading(const FailureCallback& onFailure, const UserData& userData) const
{
    if (!IsLoading())
        return false;
    const std::string message = TextUtil::Format("Load {0} Data Error: {0} Data is Loading!", m_Kind);
    Log::Error("[Trunel] {0}", message);
    // Tells only the refused caller; the running request and its map name are untouched.
    Call(onFailure, MapStage::GetActiveSceneAssetName(), message, userData);
    return true;
}

void MapDataManagerBase::LoadMapData(MapCallbacks callbacks, UserData userData)
{
    if (RefuseWhileLoading(callbacks.OnFailure, userData))
        return;
    m_LoadMapName = GetMapNameByRuntimeSceneAssetName(MapStage::GetActiveSceneAssetName());
    // Must be set before the asset is requested, because the answer may come before Load returns
    // and the endings dereference it.
    m_Request = {std::move(callbacks), std::move(userData)};
    Log::Info("[Trunel] Start Load {0} Data: {1}", m_Kind, m_LoadMapName);
    m_DataAsset.Load(MapAssetPaths::GetDataAssetPath(m_LoadMapName, m_Kind), Engine::TypeOf<Engine::TextAsset>(),
                     std::bind_front(&MapDataManagerBase::OnLoadAssetDone, this));
}

bool MapDataManagerBase::ResetMapData()
{
    // A running load would still fill the data after it was cleared.
    if (IsLoading()) {
        Log::Error("[Trunel] Reset {0} Data Error: {0} Data is Loading!", m_Kind);
        return false;
    }
    ClearData();
    return true;
}

void MapDataManagerBase::OnLoadAssetDone(const std::shared_ptr<Engine::Asset>& asset,
                                         const NullableString& errorMessage)
{
    // Null after a failed load and also for an asset of another type; only the first brings an
    // error message.
    const auto file = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    // `file` shares ownership of the asset, so the counted reference can go back before the bytes
    // are read.
    m_DataAsset.Release();
    if (!file) {
        DoLoadFailure(errorMessage.value_or("The asset is not a data file."));
        return;
    }
    Log::Info("[Trunel] Start Unserialize {0} Data: {1}", m_Kind, m_LoadMapName);
    StartUnserialize(file->GetBytes());
}

void MapDataManagerBase::OnUnserializeDone(const std::function<MapGridData&()>& takeResult)
{
    try {
        // If the worker threw, this throws before anything is assigned, and the data of the
        // previous load stays.
        MapGridData& data = takeResult();
        data.SetMapName(m_LoadMapName);
        Log::Info("[Trunel] Unserialize {0} Data Done: {1}, MapGridSize: ({2}, {3})", m_Kind, m_LoadMapName,
                  data.GetGridWidth(), data.GetGridHeight());
    } catch (const std::exception& error) {
        DoLoadFailure(error.what());
        return;
    }
    // Stands outside the try, so nothing thrown from here on can lead to a second answer for the
    // same request.
    DoLoadSuccess();
}

void MapDataManagerBase::DoLoadSuccess()
{
    // Emptied before the callback runs, so IsLoading is already false there and the callback may
    // start the next load. The local copy keeps the callbacks and user data alive meanwhile.
    const Caller<MapCallbacks> request = *std::exchange(m_Request, std::nullopt);
    const float duration = request.GetDuration();
    Log::Info("[Trunel] Load {0} Data Success: {1}, Duration: {2}", m_Kind, m_LoadMapName, duration);
    Call(request.Callbacks.OnSuccess, MapAssetPaths::GetRuntimeSceneAssetPath(m_LoadMapName), duration,
         request.UserData);
}

void MapDataManagerBase::DoLoadFailure(const std::string& errorMessage)
{
    // Taken out first for the same reason as in DoLoadSuccess: a failure callback may try again at
    // once.
    const Caller<MapCallbacks> request = *std::exchange(m_Request, std::nullopt);
    Log::Error("[Trunel] Load {0} {1} Data Error: {2}", m_LoadMapName, m_Kind, errorMessage);
    Log::Info("[Trunel] Load {0} Data Failure: {1}, ErrorMessage: {2}", m_Kind, m_LoadMapName, errorMessage);
    Call(request.Callbacks.OnFailure, MapAssetPaths::GetRuntimeSceneAssetPath(m_LoadMapName), errorMessage,
         request.UserData);
}

} // namespace Trunel
