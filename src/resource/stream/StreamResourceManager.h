#pragma once

#include "resource/load/ResourceManagerBase.h"
#include "resource/stream/StreamAssetArchiveLoader.h"
#include "resource/stream/StreamResourceLoadTask.h"
#include "resource/stream/StreamResourceLoader.h"
#include "resource/stream/StreamResourceReference.h"

namespace Trunel {

/// The game's mode: an asset comes from the archive that the manifest names, after the archives that it depends on
/// have been loaded too. An asset that the manifest does not list comes from the built-in resources.
class StreamResourceManager final : public ResourceManagerBase {
public:
    StreamResourceManager(const ResListManifestManager& manifest, ResourceManagerCallbacks callbacks);

    std::optional<RefCounts> GetAllAssetArchiveRefCnts() const override;
    void SetMaxLoaderCount(int maxLoaderCount) override;

private:
    ResourceContext& GetContext() override { return m_ResourceContext; }
    void UpdateLoaders() override;
    void RecycleUnreferenced() override;

    StreamResourceContext m_ResourceContext;
    StreamResourceReference m_ResourceReference;
    StreamAssetArchiveLoadManager m_AssetArchiveLoadManager{m_ResourceReference};
    StreamResourceLoadManager m_LoadManager{m_ResourceReference};
    StreamResourceLoadTaskManager m_TaskManager{m_ResourceContext};
};

} // namespace Trunel
