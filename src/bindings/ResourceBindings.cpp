#include "bindings/CallbacksBinding.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "resource/ResourceComponent.h"
#include "scene/SceneComponent.h"

namespace Trunel::Bindings {
namespace {

using Engine::Material;
using Engine::Shader;
using Engine::Texture;

void BindResourceEventArgs(Lua::Module& module)
{
    module.Class<LoadAssetSuccessEventArgs>("LoadAssetSuccessEventArgs")
        .Field("AssetName", &LoadAssetSuccessEventArgs::AssetName)
        .Field("Asset", &LoadAssetSuccessEventArgs::Asset)
        .Field("Duration", &LoadAssetSuccessEventArgs::Duration)
        .Field("UserData", &LoadAssetSuccessEventArgs::UserData);
    module.Class<LoadAssetFailureEventArgs>("LoadAssetFailureEventArgs")
        .Field("AssetName", &LoadAssetFailureEventArgs::AssetName)
        .Field("ErrorMessage", &LoadAssetFailureEventArgs::ErrorMessage)
        .Field("UserData", &LoadAssetFailureEventArgs::UserData);
    module.Class<RecycleAssetEventArgs>("RecycleAssetEventArgs").Field("AssetName", &RecycleAssetEventArgs::AssetName);
    module.Class<RecycleAssetArchiveEventArgs>("RecycleAssetArchiveEventArgs")
        .Field("AssetArchiveName", &RecycleAssetArchiveEventArgs::AssetArchiveName);
    module.Class<WarningLoadAssetCountEventArgs>("WarningLoadAssetCountEventArgs")
        .Field("LoadingAssetCount", &WarningLoadAssetCountEventArgs::LoadingAssetCount);
}

void BindResourceComponent(Lua::Module& module)
{
    using Self = ResourceComponent;
    using Name = const std::string&;

    BindCallbacks<LoadAssetCallbacks>(module, "LoadAssetCallbacks", "LoadAssetSuccessCallback",
                                      "LoadAssetFailureCallback");
    module.Class<Self, QoComponentBase>("ResourceComponent")
        .Constant("DefaultPriority", Self::DefaultPriority)
        .Method("InitResources", &Self::InitResources)
        .Method("LoadAsset", [](Self& self, Name name, int priority,
                                UserData data) { self.LoadAsset(name, priority, nullptr, {}, data); })
        .Method("LoadAsset", &Self::LoadAsset)
        .Method("LoadAsset", [](Self& self, Name name,
                                UserData data) { self.LoadAsset(name, Self::DefaultPriority, nullptr, {}, data); })
        .Method("LoadAssetFromLua",
                [](Self& self, Name name, UserData data) { self.LoadAssetFromLua(name, Self::DefaultPriority, data); })
        .Method("LoadAssetFromLua", &Self::LoadAssetFromLua)
        .Method("UnloadAsset", &Self::UnloadAsset)
        .Method("UpdateLoadAssetPriority", &Self::UpdateLoadAssetPriority)
        .Method("LoadSharedMaterial", Lua::Select<Shader&, std::string_view>(&Self::LoadSharedMaterial))
        .Method("LoadSharedMaterial", Lua::Select<const Material&, std::string_view>(&Self::LoadSharedMaterial))
        .Method("LoadTextureSharedMaterial", Lua::Select<Shader&, Texture&>(&Self::LoadTextureSharedMaterial))
        .Method("LoadTextureSharedMaterial", Lua::Select<const Material&, Texture&>(&Self::LoadTextureSharedMaterial))
        .Method("UnloadSharedMaterial", &Self::UnloadSharedMaterial)
        .Method("UnloadTextureSharedMaterial", &Self::UnloadTextureSharedMaterial)
        .Method("AddLuaSceneObject", &Self::AddLuaSceneObject)
        .Method("RemoveLuaSceneObject", &Self::RemoveLuaSceneObject)
        .Method("GetLuaSceneObjectByInstanceID", &Self::GetLuaSceneObjectByInstanceID)
        .Method("SetAssetLoaderCount", &Self::SetAssetLoaderCount)
        .Method("SetWarningLoadAssetCount", &Self::SetWarningLoadAssetCount)
        .Method("SetCheckRecycleResourceIntervalSec", &Self::SetCheckRecycleResourceIntervalSec)
        .Method("SetCheckRecycleMaterialIntervalSec", &Self::SetCheckRecycleMaterialIntervalSec)
        .Method("GetAllAssetRefCnts", &Self::GetAllAssetRefCnts)
        .Method("GetAllAssetArchiveRefCnts", &Self::GetAllAssetArchiveRefCnts)
        .Method("GC", &Self::GC)
        .Property("EditorAssetLoaderCount", &Self::GetEditorAssetLoaderCount)
        .Property("GameAssetLoaderCount", &Self::GetGameAssetLoaderCount)
        .Property("WarningLoadAssetCount", &Self::GetWarningLoadAssetCount)
        .Event("LoadAssetSuccess", &Self::LoadAssetSuccess)
        .Event("LoadAssetFailure", &Self::LoadAssetFailure)
        .Event("LoadAssetFromLuaSuccess", &Self::LoadAssetFromLuaSuccess)
        .Event("LoadAssetFromLuaFailure", &Self::LoadAssetFromLuaFailure)
        .Event("RecycleAsset", &Self::RecycleAsset)
        .Event("RecycleAssetArchive", &Self::RecycleAssetArchive)
        .Event("EnterWarningLoadAssetCount", &Self::EnterWarningLoadAssetCount)
        .Event("LeaveWarningLoadAssetCount", &Self::LeaveWarningLoadAssetCount);
}

template <class Args>
void BindSceneSuccess(Lua::Module& module, const char* name, const char* userDataName)
{
    module.Class<Args>(name)
        .Field("SceneAssetName", &Args::SceneAssetName)
        .Field("Duration", &Args::Duration)
        .Field(userDataName, &Args::UserData);
}

template <class Args>
void BindSceneFailure(Lua::Module& module, const char* name)
{
    module.Class<Args>(name)
        .Field("SceneAssetName", &Args::SceneAssetName)
        .Field("ErrorMessage", &Args::ErrorMessage)
        .Field("UserData", &Args::UserData);
}

void BindSceneComponent(Lua::Module& module)
{
    using Self = SceneComponent;
    using Name = const NullableString&;

    BindSceneSuccess<LoadSceneSuccessEventArgs>(module, "LoadSceneSuccessEventArgs", "UsetData");
    BindSceneSuccess<UnloadSceneSuccessEventArgs>(module, "UnloadSceneSuccessEventArgs", "UserData");
    BindSceneFailure<LoadSceneFailureEventArgs>(module, "LoadSceneFailureEventArgs");
    BindSceneFailure<UnloadSceneFailureEventArgs>(module, "UnloadSceneFailureEventArgs");
    BindCallbacks<LoadSceneCallbacks>(module, "LoadSceneCallbacks", "LoadSceneSuccessCallback",
                                      "LoadSceneFailureCallback");
    BindCallbacks<UnloadSceneCallbacks>(module, "UnloadSceneCallbacks", "UnloadSceneSuccessCallback",
                                        "UnloadSceneFailureCallback");
    module.Class<Self, QoComponentBase>("SceneComponent")
        .Method("LoadScene", &Self::LoadScene, {0, nullptr, nullptr})
        .Method("LoadScene",
                [](Self& self, Name name, int priority, UserData data) { self.LoadScene(name, priority, {}, data); })
        .Method("UnloadScene", &Self::UnloadScene)
        .Method("UnloadScene", [](Self& self, Name name, UserData data) { self.UnloadScene(name, {}, data); })
        .Method("IsSceneLoaded", &Self::IsSceneLoaded)
        .Method("IsSceneLoading", &Self::IsSceneLoading)
        .Method("IsSceneUnloading", &Self::IsSceneUnloading)
        .Function("GetSceneName", &Self::GetSceneName)
        .Property("ActiveSceneAssetName", &Self::GetActiveSceneAssetName)
        .Property("MainCamera", &Self::GetMainCamera)
        .Event("LoadSceneSuccess", &Self::LoadSceneSuccess)
        .Event("LoadSceneFailure", &Self::LoadSceneFailure)
        .Event("UnloadSceneSuccess", &Self::UnloadSceneSuccess)
        .Event("UnloadSceneFailure", &Self::UnloadSceneFailure);
}

} // namespace

void BindResource(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindResourceEventArgs(module);
    BindResourceComponent(module);
    BindSceneComponent(module);
}

} // namespace Trunel::Bindings
