#pragma once

#include "platform/base/Strings.h"
#include "platform/engine/asset/Asset.h"

#include <functional>

namespace Trunel {

/// One counted reference to an asset of the resource component. It remembers the path it asked for, and gives exactly
/// that back when it is released or destroyed. The answer to a released request is ignored.
class MapAssetReference {
public:
    /// Either an asset or an error message. It may release or destroy the reference.
    using DoneCallback =
        std::function<void(const std::shared_ptr<Engine::Asset>& asset, const NullableString& errorMessage)>;

    MapAssetReference() = default;
    ~MapAssetReference() { Release(); }
    MapAssetReference(const MapAssetReference&) = delete;
    MapAssetReference& operator=(const MapAssetReference&) = delete;

    /// Releases what it held before. May answer before it returns.
    void Load(const std::string& assetName, const Engine::Type& type, DoneCallback onDone);
    void Release();
    bool IsLoading() const { return m_OnDone != nullptr; }

private:
    void Fail(const std::string& errorMessage);

    NullableString m_AssetName;
    DoneCallback m_OnDone;
    Lifetime m_Request;
};

} // namespace Trunel
