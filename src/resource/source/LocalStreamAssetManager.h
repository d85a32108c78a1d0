#pragma once

#include "resource/source/LocalStreamAssetData.h"
#include "resource/source/UrlRequests.h"

namespace Trunel {

using InitLocalStreamAssetListCompleteCallback = CompleteCallback;

/// The files that are packaged with the app.
class LocalStreamAssetManager {
public:
    /// Reads the list of them, and parses it off the main thread.
    void InitLocalStreamAssetList(const InitLocalStreamAssetListCompleteCallback& callback);

    bool HasAsset(const std::string& assetPath) const { return m_LocalStreamAssetData.HasAsset(assetPath); }
    void LoadLocalStreamAsset(const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                              const UserData& userData);

private:
    void ParseAllStreamAssetList(const Bytes& container, const InitLocalStreamAssetListCompleteCallback& callback);
    void OnParsed(std::optional<LocalStreamAssetData> list, const InitLocalStreamAssetListCompleteCallback& callback);

    LocalStreamAssetData m_LocalStreamAssetData;
    UrlRequests m_Reads;
    Lifetime m_Lifetime;
};

} // namespace Trunel
