#pragma once

#include "resource/source/ResourceRequestCallbacks.h"

namespace Trunel {

using InitResourceCacheCompleteCallback = CompleteCallback;

/// Decides where the bytes of a file come from. ResourceCacheComponent tells what each operation promises.
class IResourceCacheManager {
public:
    virtual ~IResourceCacheManager() = default;

    virtual void InitResourceCache(InitResourceCacheCompleteCallback callback) = 0;
    virtual void Request(ResourceKind kind, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                         const UserData& userData) = 0;
    // Only a manager with a disk cache has anything to do here.
    virtual void Reject(ResourceKind /*kind*/, const std::string& /*assetPath*/) {}
    virtual void Update() {}
};

} // namespace Trunel
