/*
 * Forwards requests to the task manager, load manager and reference table in the context that each
 * mode supplies. Loading opens or joins a task, while unloading only lowers a count. Update does
 * the deferred work: it recycles when the timer fires, steps the loaders, and then drops a
 * finished sweep so that another can start.
 */
#include "resource/load/ResourceManagerBase.h"

#include "platform/engine/asset/Assets.h"
#include "resource/load/ResourceLoadManagerBase.h"
#include "resource/load/ResourceLoadTaskManagerBase.h"
#include "resource/load/ResourceReference.h"

namespace Trunel {

void ResourceManagerBase::LoadAsset(const std::string& assetPath, int priority, const Engine::Type* assetType,
                                    LoadAssetCallbacks loadAssetCallbacks, UserData userData)
{
    ResourceLoadTaskCallbackInfo caller{{std::move(loadAssetCallbacks), std::move(userData)}, assetType};
    GetContext().TaskManager->LoadAsset(assetPath, priority, std::move(caller));
}

void ResourceManagerBase::LoadAssetFromLua(const std::string& assetPath, int priority, UserData userData)
{
    // Without callbacks of its own, a Lua request gets its answer through the mode-wide callbacks,
    // which receive IsFromLua.
    ResourceLoadTaskCallbackInfo caller{{{}, std::move(userData)}};
    caller.IsFromLua = true;
    GetContext().TaskManager->LoadAsset(assetPath, priority, std::move(caller));
}

void ResourceManagerBase::UnloadAsset(const std::string& assetPath)
{
    GetContext().ResourceReference->SubAssetRef(assetPath);
}

void ResourceManagerBase::UpdateLoadAssetPriority(const std::string& assetPath, int priority)
{
    GetContext().TaskManager->UpdateLoadTaskPriority(assetPath, priority);
}

int ResourceManagerBase::GetLoadingAssetCount()
{
    return GetContext().TaskManager->GetLoadingAssetCount();
}

RefCounts ResourceManagerBase::GetAllAssetRefCnts()
{
    return GetContext().ResourceReference->GetAllAssetRefCnts();
}

void ResourceManagerBase::Update(float elapseSeconds)
{
    if (m_RecycleTimer.Advance(elapseSeconds))
        CheckRecycleResource();
    UpdateLoaders();
    if (m_UnloadUnusedAssetsAsyncOperation && m_UnloadUnusedAssetsAsyncOperation->IsDone())
        m_UnloadUnusedAssetsAsyncOperation = nullptr;
}

void ResourceManagerBase::CheckRecycleResource()
{
    // Goes first, so that a sweep flag raised by recycling is seen in the same pass.
    RecycleUnreferenced();
    // One sweep at a time: while one is pending, the flag stays for a later pass.
    bool& needsSweep = GetContext().ResourceReference->IsUnloadResourcesSceneObject;
    // The pending check must stay on the left: exchange clears the flag as soon as it is
    // evaluated.
    if (!m_UnloadUnusedAssetsAsyncOperation && std::exchange(needsSweep, false))
        m_UnloadUnusedAssetsAsyncOperation = Engine::Assets::UnloadUnusedAssets();
}

void ResourceManagerBase::RecycleUnreferenced()
{
    const ResourceContext& context = GetContext();
    // The paths are a separate list, so recycling and the callbacks may change the reference table
    // during the loop.
    for (const std::string& assetPath : context.ResourceReference->GetCanRecycleAssetPaths()) {
        if (context.LoadManager->RecycleAsset(assetPath))
            Call(context.Callbacks.OnRecycleAsset, assetPath);
    }
}

} // namespace Trunel
