#pragma once

#include "platform/engine/asset/AsyncOperation.h"
#include "resource/load/ResourceLoadManagerBase.h"

namespace Trunel {

class StreamResourceReference;

/// Loads one asset from its archive, which is loaded by then, or from the built-in resources when it has none.
class StreamResourceLoader final : public Poolable<StreamResourceLoader, ResourceLoaderBase> {
public:
    static bool RecycleAsset(StreamResourceReference& references, const std::string& assetPath);

    void SetResourceReference(StreamResourceReference& references) { m_ResourceReference = &references; }

private:
    void Load() override;
    void Update() override;
    void LoadAssetByAssetArchive(const std::string& relateAssetArchivePath);
    void DoLoadAssetSuccess(std::shared_ptr<Engine::Asset> asset);

    StreamResourceReference* m_ResourceReference = nullptr;
    /// Null for a built-in asset.
    NullableString m_AssetArchivePath;
    std::shared_ptr<Engine::AssetRequest> m_Request;
};

using StreamResourceLoadManager = ResourceLoadManager<StreamResourceLoader, StreamResourceReference>;

} // namespace Trunel
