/*
 * Brings one asset in through its archives: the archives recorded for the path are loaded first,
 * and the asset itself is requested once the last of them has answered. A path without archives
 * skips straight to the asset. The list of unanswered archives drives the task: a request fills
 * it, each answer shortens it, and the empty list is the signal to go on. A dependency that fails
 * does not stop the asset, but a missing own archive does.
 */
#include "resource/stream/StreamResourceLoadTask.h"

#include "resource/LogError.h"
#include "resource/load/ResourceLoadManagerBase.h"
#include "resource/stream/StreamResourceReference.h"

#include <algorithm>

namespace Trunel {

void StreamResourceLoadTask::LoadAsset()
{
    const std::span<const std::string> archivePaths =
        GetStreamContext().StreamReference->GetAssetArchivePaths(GetAssetPath());
    if (archivePaths.empty())
        StartAssetLoader();
    else
        LoadAssetArchives(archivePaths);
}

void StreamResourceLoadTask::OnPriorityRaised()
{
    // The asset request is not in this list; only archives still waited for are raised here, each
    // under its own path.
    ResourceLoadTaskBase::OnPriorityRaised();
    for (const std::string& path : m_LoadingAssetArchivePaths)
        GetStreamContext().AssetArchiveLoadManager->UpdateResourceLoaderPriority(path, GetPriority());
}

void StreamResourceLoadTask::LoadAssetArchives(std::span<const std::string> assetArchivePaths)
{
    SetState(ResourceLoadTaskState::Waiting);
    const StreamResourceContext& context = GetStreamContext();
    // The first path is the archive that holds the asset; the rest are its dependencies.
    m_RelateAssetArchivePath = assetArchivePaths.front();
    // An archive that is already loaded gets no request and so no answer, which is why the flag is
    // set here as well as in OnAssetArchiveLoadComplete.
    m_IsLoadedRelateAssetArchive = context.StreamReference->GetAssetArchive(m_RelateAssetArchivePath) != nullptr;
    // The whole list is built before the first request, so an answer inside a call cannot empty it
    // early. With paths a, b, b, c and a already loaded, it becomes b, c.
    for (const std::string& path : assetArchivePaths) {
        if (!context.StreamReference->CheckAssetArchiveLoaded(path) &&
            std::ranges::count(m_LoadingAssetArchivePaths, path) == 0)
            m_LoadingAssetArchivePaths.push_back(path);
    }
    if (m_LoadingAssetArchivePaths.empty()) {
        LoadAssetByAssetArchive();
        return;
    }
    // An archive may answer inside the call, and the last answer may end this task.
    for (const std::string& path : std::vector(m_LoadingAssetArchivePaths)) {
        context.AssetArchiveLoadManager->Load(
            path, GetPriority(), GetLifetime().Bind(this, &StreamResourceLoadTask::OnAssetArchiveLoadComplete));
    }
}

void StreamResourceLoadTask::OnAssetArchiveLoadComplete(const std::string& assetArchivePath,
                                                        const std::shared_ptr<Engine::Asset>& assetArchive,
                                                        const std::string& /*errorMessage*/)
{
    // A failed archive arrives as null and still counts as an answer. Only the asset's own archive
    // sets the flag, so a failed dependency passes without notice here.
    if (assetArchive && assetArchivePath == m_RelateAssetArchivePath)
        m_IsLoadedRelateAssetArchive = true;
    std::erase(m_LoadingAssetArchivePaths, assetArchivePath);
    if (m_LoadingAssetArchivePaths.empty())
        LoadAssetByAssetArchive();
}

void StreamResourceLoadTask::LoadAssetByAssetArchive()
{
    if (m_IsLoadedRelateAssetArchive) {
        StartAssetLoader();
        return;
    }
    DoAssetLoadFailure(LogError("Stream Resource Load Error: {0} Relate AssetArchive {1} Error!",
                                Strings::Excerpt(GetAssetPath()), m_RelateAssetArchivePath));
}

void StreamResourceLoadTask::StartAssetLoader()
{
    // Archived and built-in assets share this request, since the loader looks up for itself where
    // the path comes from.
    GetContext().LoadManager->Load(GetAssetPath(), GetPriority(),
                                   GetLifetime().Bind(this, &StreamResourceLoadTask::OnAssetLoadComplete));
}

void StreamResourceLoadTask::OnAssetLoadComplete(const std::string& /*assetPath*/,
                                                 const std::shared_ptr<Engine::Asset>& asset,
                                                 const std::string& errorMessage)
{
    if (asset)
        DoAssetLoadSuccess(asset);
    else
        DoAssetLoadFailure(errorMessage);
}

} // namespace Trunel
