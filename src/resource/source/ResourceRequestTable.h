#pragma once

#include "kernel/core/Callers.h"
#include "kernel/pool/ReferencePool.h"
#include "resource/source/ResourceRequestCallbacks.h"

namespace Trunel {

using ResourceRequestCallbackInfo = Caller<ResourceRequestCallbacks>;

/// One request for bytes, with everyone who has joined it.
struct ResourceRequestInfo : Poolable<ResourceRequestInfo> {
    /// That of the first caller.
    std::string AssetPath;
    std::vector<ResourceRequestCallbackInfo> ResourceRequestCallbackInfos;
};

/// Merges the requests that overlap in time. The key is whatever makes two of them the same: a path, or a URL.
class ResourceRequestTable {
public:
    /// True for the first caller of a key, who has to start the work.
    bool AddResourceRequestCallbackInfo(const std::string& key, const std::string& assetPath,
                                        const ResourceRequestCallbacks& callbacks, const UserData& userData);

    // The request leaves the table before anyone hears of it, so a caller who asks again starts a new one. An answer
    // that nobody waits for is ignored.
    void RunResourceRequestSuccessCallbacks(const std::string& key, const Bytes& result);
    void RunResourceRequestFailureCallbacks(const std::string& key, const std::string& errorMessage);

private:
    Pooled<ResourceRequestInfo> Take(const std::string& key);

    StringMap<Pooled<ResourceRequestInfo>> m_ResourceRequestInfos;
};

} // namespace Trunel
