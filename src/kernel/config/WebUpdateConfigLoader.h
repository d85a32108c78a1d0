#pragma once

#include "kernel/config/ConfigLoader.h"
#include "platform/base/Lifetime.h"

#include <functional>

namespace Trunel {

/// On success there is data and no error message; on failure it is the other way round.
using LoadWebUpdateConfigCompleteCallback = std::function<void(
    bool isSuccess, const std::string& configName, const NullableString& data, const NullableString& errorMessage)>;

/// Fetches the web update configuration from the CDN, or from a local file that overrides it.
class WebUpdateConfigLoader final : public IConfigLoader {
public:
    void SetCDNRootUrl(std::string cdnRootUrl) { m_CDNRootUrl = std::move(cdnRootUrl); }
    /// Called once, in a later frame, by the load that ends next.
    void SetLoadWebUpdateConfigCompleteCallback(LoadWebUpdateConfigCompleteCallback callback)
    {
        m_LoadWebUpdateConfigCompleteCallback = std::move(callback);
    }

    // Local names are paths of the file service.
    static bool HasLocalConfig(std::string_view configName);
    /// The whole file, not trimmed.
    static NullableString LoadLocalProjectEnvBranch(std::string_view configName);
    void LoadLocalWebUpdateConfig(std::string_view configName);

    /// Starts the download. Always null: the text arrives through the callback.
    NullableString LoadConfig(std::string_view configName) override;
    void SaveConfig(std::string_view configName, std::string_view data) override;

private:
    void OnLocalConfigRead(const NullableString& text);
    void Succeed(std::string_view data);
    void Fail(const std::string& errorMessage);

    std::string m_CDNRootUrl;
    std::string m_ConfigName;
    LoadWebUpdateConfigCompleteCallback m_LoadWebUpdateConfigCompleteCallback;
    Lifetime m_Lifetime;
};

} // namespace Trunel
