#include "resource/source/NoResourceCacheManager.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "platform/base/net/Url.h"

namespace Trunel {

NoResourceCacheManager::NoResourceCacheManager()
{
    m_Location.RootUrl = GameEntry::RequireComponent<ConfigComponent>().GetCDNKeyRootUrl().value_or("");
}

void NoResourceCacheManager::Request(ResourceKind kind, const std::string& assetPath,
                                     const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    const std::string url =
        IsPackaged(kind) ? GetStreamingAssetUrl(assetPath) : Url::Canonical(m_Location.GetUrl(kind, assetPath));
    m_Requests[kind].Request(url, assetPath, callbacks, userData);
}

void CDNNoResourceCacheManager::InitResourceCache(InitResourceCacheCompleteCallback callback)
{
    m_Location = CDNLocation::FromConfig();
    NoResourceCacheManager::InitResourceCache(std::move(callback));
}

} // namespace Trunel
