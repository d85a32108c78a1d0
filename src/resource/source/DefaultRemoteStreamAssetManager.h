#pragma once

#include "resource/source/UrlRequests.h"

namespace Trunel {

/// The files of the content-delivery network.
class DefaultRemoteStreamAssetManager {
public:
    void Init() { m_Location = CDNLocation::FromConfig(); }

    void Load(ResourceKind kind, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
              const UserData& userData)
    {
        m_Downloads[kind].Request(m_Location.GetUrl(kind, assetPath), assetPath, callbacks, userData);
    }

private:
    CDNLocation m_Location;
    PerResourceKind<UrlRequests> m_Downloads;
};

} // namespace Trunel
