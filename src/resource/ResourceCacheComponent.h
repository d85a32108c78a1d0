#pragma once

#include "kernel/core/QoComponentBase.h"
#include "resource/source/IResourceCacheManager.h"

namespace Trunel {

/// Delivers the bytes of archives and other files, still in their containers: from the app's streaming assets, the
/// disk cache or the content-delivery network. One source serves a file, and no other is tried when it fails.
/// Every request is answered once, on the main thread, possibly inside the call. Before InitComponent a request
/// throws QoException.
class ResourceCacheComponent : public QoComponentBase {
public:
    void InitComponent() override;

    /// Reads the list of packaged files and starts the disk cache. The web update configuration has to be loaded,
    /// and requests have to wait for success.
    void InitResourceCache(InitResourceCacheCompleteCallback initResourceCacheCompleteCallback);

    /// A file that may be packaged with the app: an archive.
    void RequestResource(const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                         const UserData& userData = {});
    /// A file that never is, such as the manifest.
    void RequestRemoteResource(const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                               const UserData& userData = {});

    // For a caller who finds the bytes bad: the next request does not get them from the disk cache.
    void RejectResource(const std::string& assetPath);
    void RejectRemoteResource(const std::string& assetPath);

protected:
    virtual void InitResourceCacheManager();

    void OnDestroyed() override;

    std::unique_ptr<IResourceCacheManager> m_ResourceCacheManager;

private:
    void OnFrame() override;
};

} // namespace Trunel
