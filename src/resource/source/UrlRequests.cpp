#include "resource/source/UrlRequests.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "net/NetComponent.h"
#include "platform/base/net/Url.h"
#include "platform/engine/app/Application.h"

namespace Trunel {

std::string GetStreamingAssetUrl(std::string_view assetPath)
{
    return Url::Canonical(TextUtil::Format("{0}/{1}", Engine::Application::GetStreamingAssetsPath(), assetPath));
}

CDNLocation CDNLocation::FromConfig()
{
    ConfigComponent& config = GameEntry::RequireComponent<ConfigComponent>();
    const NullableString rootUrl = config.GetCDNKeyRootUrl();
    const NullableString folder = config.LoadWebUpdateConfig("StreamingAssetsDir");
    if (!folder)
        Log::Fatal("[Trunel] Web Update Config Has No Key: StreamingAssetsDir");
    return {rootUrl.value_or(""), folder.value_or("")};
}

std::string CDNLocation::GetUrl(ResourceKind kind, std::string_view assetPath) const
{
    if (kind == ResourceKind::Resource)
        return TextUtil::Format("{0}/{1}", RootUrl, assetPath);
    const std::string folderPath = TextUtil::Format("{0}/{1}", StreamingAssetPath, assetPath);
    return TextUtil::Format("{0}/{1}", RootUrl, folderPath.substr(folderPath.starts_with('/') ? 1 : 0));
}

void UrlRequests::Request(const std::string& url, const std::string& assetPath,
                          const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    NetComponent& net = GameEntry::RequireComponent<NetComponent>();
    if (!m_ResourceRequestInfos.AddResourceRequestCallbackInfo(url, assetPath, callbacks, userData))
        return;
    const auto onSuccess = [this](const std::string& key, const Bytes& result, float, const UserData&) {
        m_ResourceRequestInfos.RunResourceRequestSuccessCallbacks(key, result);
    };
    const auto onFailure = [this](const std::string& key, const std::string& errorMessage, const UserData&) {
        m_ResourceRequestInfos.RunResourceRequestFailureCallbacks(key, errorMessage);
    };
    net.RequestResource(url, {m_Lifetime.Bind(onSuccess), m_Lifetime.Bind(onFailure)});
}

} // namespace Trunel
