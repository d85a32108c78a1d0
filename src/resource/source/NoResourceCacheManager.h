#pragma once

#include "resource/source/IResourceCacheManager.h"
#include "resource/source/UrlRequests.h"

namespace Trunel {

/// The byte source for editing, with no list and no disk cache: every archive is taken to be packaged.
class NoResourceCacheManager : public IResourceCacheManager {
public:
    NoResourceCacheManager();

    void InitResourceCache(InitResourceCacheCompleteCallback callback) override { Call(callback, true, std::nullopt); }
    void Request(ResourceKind kind, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                 const UserData& userData) override;

protected:
    virtual bool IsPackaged(ResourceKind kind) const { return kind == ResourceKind::StreamAsset; }

    CDNLocation m_Location;

private:
    PerResourceKind<UrlRequests> m_Requests;
};

/// The same, but every archive is downloaded. Only a component derived from ResourceCacheComponent can choose it.
class CDNNoResourceCacheManager final : public NoResourceCacheManager {
public:
    void InitResourceCache(InitResourceCacheCompleteCallback callback) override;

private:
    bool IsPackaged(ResourceKind) const override { return false; }
};

} // namespace Trunel
