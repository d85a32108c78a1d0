/*
 * Obtains one asset asynchronously, from its own archive or from the built-in resources, and keeps
 * the reference table in step. Load picks the source and starts a request, and Update polls that
 * request until it is done. Success is entered in the table before the loader finishes, while
 * failure finishes with a null asset and a logged message. RecycleAsset is the way back, taking an
 * asset out of the table again.
 */
#include "resource/stream/StreamResourceLoader.h"

#include "platform/engine/asset/AssetPath.h"
#include "resource/LogError.h"
#include "resource/load/BuiltInAssets.h"
#include "resource/stream/StreamResourceReference.h"

namespace Trunel {

void StreamResourceLoader::Load()
{
    SetState(ResourceLoaderState::Loading);
    if (const std::string* relate = m_ResourceReference->GetAssetRelateAssetArchivePath(GetAssetPath()))
        LoadAssetByAssetArchive(*relate);
    else
        m_Request = BuiltInAssets::LoadAsync(GetAssetPath());
}

void StreamResourceLoader::LoadAssetByAssetArchive(const std::string& relateAssetArchivePath)
{
    // Being set also tells Update and DoLoadAssetSuccess later that the asset came from an
    // archive.
    m_AssetArchivePath = relateAssetArchivePath;
    // The task may have waited for this archive, but it can have been destroyed since, in which
    // case the table gives null.
    const std::shared_ptr<Engine::AssetArchive> archive = m_ResourceReference->GetAssetArchive(relateAssetArchivePath);
    if (!archive) {
        Finish(nullptr, LogError("Stream Asset Load Error: Asset {0} Relate AssetArchive {1} is null!",
                                 Strings::Excerpt(GetAssetPath()), relateAssetArchivePath));
    } else if (Engine::AssetPath::IsScene(GetAssetPath())) {
        // The scene component builds the scene; all it needs of us is that the archive stays loaded.
        DoLoadAssetSuccess(archive);
    } else {
        m_Request = archive->LoadAssetAsync(GetAssetPath());
    }
}

void StreamResourceLoader::Update()
{
    if (!m_Request->IsDone())
        return;
    // A finished request without a result is a failure; the stored archive path only decides which
    // message is logged.
    if (m_Request->GetResult())
        DoLoadAssetSuccess(m_Request->GetResult());
    else if (m_AssetArchivePath)
        Finish(nullptr, LogError("Stream Asset Load Error: Asset {0} Load From Relate AssetArchive Failed!",
                                 Strings::Excerpt(GetAssetPath())));
    else
        Finish(nullptr, LogError("Stream Asset Load Error: Asset {0} Load From Resources Failed!",
                                 Strings::Excerpt(GetAssetPath())));
}

void StreamResourceLoader::DoLoadAssetSuccess(std::shared_ptr<Engine::Asset> asset)
{
    m_ResourceReference->AssetLoadSuccess(GetAssetPath(), asset);
    // The archive's record notes this only if the archive holds a single item, which can make it
    // eligible for recycling early.
    if (m_AssetArchivePath)
        m_ResourceReference->NotifyAssetArchiveLoadSubAsset(*m_AssetArchivePath);
    Finish(std::move(asset));
}

bool StreamResourceLoader::RecycleAsset(StreamResourceReference& references, const std::string& assetPath)
{
    // This has to be asked before AssetUnload, which erases the asset's archive paths. Asked
    // afterwards, every unloaded asset would look built-in.
    const bool isBuiltIn = references.GetAssetArchivePaths(assetPath).empty();
    const std::shared_ptr<Engine::Asset> asset = references.AssetUnload(assetPath);
    if (!asset)
        return false;
    if (isBuiltIn)
        BuiltInAssets::Unload(*asset, references);
    else
        references.IsUnloadResourcesSceneObject = true;
    return true;
}

} // namespace Trunel
