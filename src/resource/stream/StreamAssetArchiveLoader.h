#pragma once

#include "platform/engine/asset/AssetArchive.h"
#include "resource/load/ResourceLoadManagerBase.h"
#include "resource/serialize/AsyncDeserializer.h"

namespace Trunel {

class StreamResourceReference;

/// Loads one archive: fetches its bytes, unwraps them a slice per frame, and has the engine check and open them.
class StreamAssetArchiveLoader final : public Poolable<StreamAssetArchiveLoader, ResourceLoaderBase> {
public:
    static bool RecycleAsset(StreamResourceReference& references, const std::string& assetArchivePath);

    void SetResourceReference(StreamResourceReference& references) { m_ResourceReference = &references; }

private:
    void Load() override;
    void Update() override;

    void OnRequestAssetArchiveSuccess(const std::string& assetPath, const Bytes& result, float duration,
                                      const UserData& userData);
    void OnRequestAssetArchiveFailure(const std::string& assetPath, const std::string& errorMessage,
                                      const UserData& userData);
    void DeserializeAssetArchivePackage(const Bytes& data);
    void UpdateDeserializer();
    void UpdateCreateRequest();
    /// The bytes are bad, so the disk cache must not serve them again.
    void Reject(std::string errorMessage);
    void DoAssetArchiveLoadFailure(std::string errorMessage);

    StreamResourceReference* m_ResourceReference = nullptr;
    Pooled<AsyncDeserializerBase> m_AsyncDeserializer;
    std::shared_ptr<Engine::ArchiveRequest> m_AssetArchiveCreateRequest;
};

using StreamAssetArchiveLoadManager = ResourceLoadManager<StreamAssetArchiveLoader, StreamResourceReference>;

} // namespace Trunel
