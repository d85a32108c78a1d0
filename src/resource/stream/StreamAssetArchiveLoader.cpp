#include "resource/stream/StreamAssetArchiveLoader.h"

#include "kernel/core/GameEntry.h"
#include "resource/LogError.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/serialize/SerializeComponent.h"
#include "resource/stream/StreamResourceReference.h"

namespace Trunel {

void StreamAssetArchiveLoader::Load()
{
    SetState(ResourceLoaderState::Waiting);
    const ResourceRequestCallbacks callbacks{
        GetLifetime().Bind(this, &StreamAssetArchiveLoader::OnRequestAssetArchiveSuccess),
        GetLifetime().Bind(this, &StreamAssetArchiveLoader::OnRequestAssetArchiveFailure)};
    // A copy, since the answer may come inside the call and end this loader.
    const std::string path = GetAssetPath();
    GameEntry::RequireComponent<ResourceCacheComponent>().RequestResource(path, callbacks);
}

void StreamAssetArchiveLoader::OnRequestAssetArchiveSuccess(const std::string& assetPath, const Bytes& result,
                                                            float /*duration*/, const UserData& /*userData*/)
{
    if (assetPath == GetAssetPath()) {
        DeserializeAssetArchivePackage(result);
        return;
    }
    DoAssetArchiveLoadFailure(
        LogError("AssetArchive Loader Request Success Error: Different Load Url, Source: {0}, Current: {1}",
                 GetAssetPath(), assetPath));
}

void StreamAssetArchiveLoader::OnRequestAssetArchiveFailure(const std::string& assetPath,
                                                            const std::string& errorMessage,
                                                            const UserData& /*userData*/)
{
    if (assetPath == GetAssetPath()) {
        DoAssetArchiveLoadFailure(errorMessage);
        return;
    }
    DoAssetArchiveLoadFailure(
        LogError("AssetArchive Loader Request Failure Error: Different Load Url, Source: {0}, Current: {1}",
                 GetAssetPath(), assetPath));
}

void StreamAssetArchiveLoader::DeserializeAssetArchivePackage(const Bytes& data)
{
    if (SerializeComponent* serializer = GameEntry::GetComponent<SerializeComponent>())
        m_AsyncDeserializer = serializer->GetAsyncDeserializer(data);
    if (!m_AsyncDeserializer) {
        DoAssetArchiveLoadFailure(LogError("AssetArchive Load Error: {0} Async Deserialize is Null!", GetAssetPath()));
        return;
    }
    m_AsyncDeserializer->Start();
    SetState(ResourceLoaderState::Loading);
}

void StreamAssetArchiveLoader::Update()
{
    if (m_AsyncDeserializer)
        UpdateDeserializer();
    else
        UpdateCreateRequest();
}

void StreamAssetArchiveLoader::UpdateDeserializer()
{
    m_AsyncDeserializer->Update();
    if (m_AsyncDeserializer->IsSuccess()) {
        m_AssetArchiveCreateRequest = Engine::AssetArchive::LoadFromMemoryAsync(*m_AsyncDeserializer->GetResultData());
        m_AsyncDeserializer = nullptr;
    } else if (m_AsyncDeserializer->IsFailure()) {
        Reject(LogError("AssetArchive Load Error: {0} Async Deserialize Error!", GetAssetPath()));
    }
}

void StreamAssetArchiveLoader::UpdateCreateRequest()
{
    if (!m_AssetArchiveCreateRequest->IsDone())
        return;
    if (const std::shared_ptr<Engine::AssetArchive>& archive = m_AssetArchiveCreateRequest->GetResult()) {
        m_ResourceReference->AssetArchiveLoadSuccess(GetAssetPath(), archive);
        Finish(archive);
    } else {
        if (const std::string& reason = m_AssetArchiveCreateRequest->GetError(); !reason.empty())
            Log::Error("[Trunel] {0}", reason);
        Reject(LogError("AssetArchive Load Error: {0} Load From Memory Error!", GetAssetPath()));
    }
}

void StreamAssetArchiveLoader::Reject(std::string errorMessage)
{
    if (ResourceCacheComponent* source = GameEntry::GetComponent<ResourceCacheComponent>())
        source->RejectResource(GetAssetPath());
    DoAssetArchiveLoadFailure(std::move(errorMessage));
}

void StreamAssetArchiveLoader::DoAssetArchiveLoadFailure(std::string errorMessage)
{
    m_ResourceReference->AssetArchiveLoadFailure(GetAssetPath());
    Finish(nullptr, std::move(errorMessage));
}

bool StreamAssetArchiveLoader::RecycleAsset(StreamResourceReference& references, const std::string& assetArchivePath)
{
    const std::shared_ptr<Engine::AssetArchive> archive = references.AssetArchiveUnload(assetArchivePath);
    if (!archive || archive->IsDestroyed())
        return false;
    archive->Unload();
    return true;
}

} // namespace Trunel
