#pragma once

#include "resource/source/ResourceRequestTable.h"

namespace Trunel {

/// The URL of a file below the app's streaming assets.
std::string GetStreamingAssetUrl(std::string_view assetPath);

/// Where the content-delivery network keeps its files.
struct CDNLocation {
    std::string RootUrl;
    /// The folder of the archives, below the root.
    std::string StreamingAssetPath;

    /// Reads both from the configuration. A web update configuration that does not name the folder is a fatal log.
    static CDNLocation FromConfig();
    std::string GetUrl(ResourceKind kind, std::string_view assetPath) const;
};

/// Reads files by URL, packaged or remote, through the HTTP queue. Whoever asks for a URL that is under way joins it,
/// and is told the path of the first caller.
class UrlRequests {
public:
    void Request(const std::string& url, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                 const UserData& userData);

private:
    ResourceRequestTable m_ResourceRequestInfos;
    Lifetime m_Lifetime;
};

} // namespace Trunel
