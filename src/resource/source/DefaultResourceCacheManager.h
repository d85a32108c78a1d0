#pragma once

#include "resource/cache/CacheStreamAssetManager.h"
#include "resource/source/DefaultRemoteStreamAssetManager.h"
#include "resource/source/IResourceCacheManager.h"
#include "resource/source/LocalStreamAssetManager.h"

namespace Trunel {

/// The device's byte source: the packaged file if there is one, else the cached one, else a download, which is then
/// offered to the disk cache.
class DefaultResourceCacheManager final : public IResourceCacheManager {
public:
    void InitResourceCache(InitResourceCacheCompleteCallback callback) override;
    void Request(ResourceKind kind, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                 const UserData& userData) override;
    void Reject(ResourceKind kind, const std::string& assetPath) override;
    void Update() override { m_CacheStreamAssetManager.Update(); }

private:
    enum class Source { Local, Cache, Remote };

    bool IsPackaged(ResourceKind kind, const std::string& assetPath) const;
    /// How a source answers the task of a path.
    ResourceRequestCallbacks AnswerTask(Source source, ResourceKind kind, const std::string& assetPath);

    LocalStreamAssetManager m_LocalStreamAssetManager;
    DefaultRemoteStreamAssetManager m_RemoteStreamAssetManager;
    CacheStreamAssetManager m_CacheStreamAssetManager;
    /// By path.
    PerResourceKind<ResourceRequestTable> m_Tasks;
    bool m_AreSourcesStarted = false;
};

} // namespace Trunel
