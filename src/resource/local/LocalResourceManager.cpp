/*
 * Serves assets from the built-in resources. A task passes its path to the load manager, whose
 * loader starts an asynchronous request and polls it in Update. The loader caches the result and
 * finishes, which brings the asset, or null, back to the task to answer its callers.
 */
#include "resource/local/LocalResourceManager.h"

#include "kernel/log/Log.h"
#include "resource/load/BuiltInAssets.h"

namespace Trunel {

void LocalResourceLoader::Load()
{
    SetState(ResourceLoaderState::Loading);
    m_ResourceRequest = BuiltInAssets::LoadAsync(GetAssetPath());
}

void LocalResourceLoader::Update()
{
    if (!m_ResourceRequest->IsDone())
        return;
    // Caching has to come before Finish, since the callbacks it leads to may request or unload
    // this very path. A null result is not cached and finishes the loader as failed.
    if (m_ResourceRequest->GetResult())
        m_ResourceReference->AssetLoadSuccess(GetAssetPath(), m_ResourceRequest->GetResult());
    Finish(m_ResourceRequest->GetResult());
}

bool LocalResourceLoader::RecycleAsset(LocalResourceReference& references, const std::string& assetPath)
{
    const std::shared_ptr<Engine::Asset> asset = references.AssetUnload(assetPath);
    // A destroyed asset has left the cache by now, but there is nothing left to unload.
    if (!asset || asset->IsDestroyed())
        return false;
    BuiltInAssets::Unload(*asset, references);
    return true;
}

void LocalResourceLoadTask::LoadAsset()
{
    SetState(ResourceLoadTaskState::Waiting);
    GetContext().LoadManager->Load(GetAssetPath(), GetPriority(),
                                   GetLifetime().Bind(this, &LocalResourceLoadTask::OnAssetLoadComplete));
}

void LocalResourceLoadTask::OnAssetLoadComplete(const std::string& assetPath,
                                                const std::shared_ptr<Engine::Asset>& asset,
                                                const std::string& /*errorMessage*/)
{
    if (asset) {
        DoAssetLoadSuccess(asset);
        return;
    }
    const std::string message =
        TextUtil::Format("Local Resource Task Load Error: No Such Asset: {0}", Strings::Excerpt(assetPath));
    Log::Warning("[Trunel] {0}", message);
    DoAssetLoadFailure(message);
}

LocalResourceManager::LocalResourceManager(ResourceManagerCallbacks callbacks)
{
    m_ResourceContext = {&m_LoadManager, &m_TaskManager, &m_ResourceReference, std::move(callbacks)};
}

} // namespace Trunel
