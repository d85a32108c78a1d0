#pragma once

#include "resource/load/ResourceLoadTaskManagerBase.h"

#include <span>

namespace Trunel {

class StreamResourceReference;

struct StreamResourceContext : ResourceContext {
    ResourceLoadManagerBase* AssetArchiveLoadManager = nullptr;
    /// The same table as ResourceReference.
    StreamResourceReference* StreamReference = nullptr;
};

/// Waits for every archive of its asset to answer, and then for the asset. Only the asset's own archive has to load.
class StreamResourceLoadTask final : public Poolable<StreamResourceLoadTask, ResourceLoadTaskBase> {
    void LoadAsset() override;
    void OnPriorityRaised() override;

    StreamResourceContext& GetStreamContext() const { return static_cast<StreamResourceContext&>(GetContext()); }
    void LoadAssetArchives(std::span<const std::string> assetArchivePaths);
    void OnAssetArchiveLoadComplete(const std::string& assetArchivePath,
                                    const std::shared_ptr<Engine::Asset>& assetArchive,
                                    const std::string& errorMessage);
    void LoadAssetByAssetArchive();
    void StartAssetLoader();
    void OnAssetLoadComplete(const std::string& assetPath, const std::shared_ptr<Engine::Asset>& asset,
                             const std::string& errorMessage);

    std::string m_RelateAssetArchivePath;
    /// Those that have yet to answer, each once.
    std::vector<std::string> m_LoadingAssetArchivePaths;
    bool m_IsLoadedRelateAssetArchive = false;
};

using StreamResourceLoadTaskManager = ResourceLoadTaskManager<StreamResourceLoadTask>;

} // namespace Trunel
