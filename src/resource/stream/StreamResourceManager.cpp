/*
 * Joins the reference table, the two load managers and the task manager into one resource manager.
 * Tasks reach the others through the shared context, and both kinds of loader work on the same
 * table. Assets are recycled before archives, because giving up an asset can free its archives.
 */
#include "resource/stream/StreamResourceManager.h"

namespace Trunel {

StreamResourceManager::StreamResourceManager(const ResListManifestManager& manifest, ResourceManagerCallbacks callbacks)
    : m_ResourceReference(manifest)
{
    m_ResourceContext = {{&m_LoadManager, &m_TaskManager, &m_ResourceReference, std::move(callbacks)},
                         &m_AssetArchiveLoadManager,
                         &m_ResourceReference};
}

std::optional<RefCounts> StreamResourceManager::GetAllAssetArchiveRefCnts() const
{
    return m_ResourceReference.GetAllAssetArchiveRefCnts();
}

void StreamResourceManager::SetMaxLoaderCount(int maxLoaderCount)
{
    // Each manager receives the full number: 5 sets 5 for archives and 5 for assets, not 5 between
    // them.
    m_AssetArchiveLoadManager.SetMaxLoaderCount(maxLoaderCount);
    m_LoadManager.SetMaxLoaderCount(maxLoaderCount);
}

void StreamResourceManager::UpdateLoaders()
{
    // Archives go first, so an asset request that an archive's answer starts here is already made
    // when the asset loaders take their turn.
    m_AssetArchiveLoadManager.Update();
    m_LoadManager.Update();
}

void StreamResourceManager::RecycleUnreferenced()
{
    ResourceManagerBase::RecycleUnreferenced();
    // Chosen only now, since whoever heard of a recycled asset may have asked for it again.
    for (const std::string& archivePath : m_ResourceReference.ChooseRecycleAssetArchivePaths()) {
        if (m_AssetArchiveLoadManager.RecycleAsset(archivePath))
            Call(m_ResourceContext.Callbacks.OnRecycleAssetArchive, archivePath);
    }
}

} // namespace Trunel
