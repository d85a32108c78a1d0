#pragma once

#include "platform/engine/asset/AssetArchive.h"
#include "resource/load/ResourceReference.h"

#include <unordered_set>

namespace Trunel {

class ResListManifestManager;

using StreamAssetObject = AssetObjectBase;

/// The record of one loaded archive.
struct StreamAssetArchiveObject : Poolable<StreamAssetArchiveObject> {
    std::shared_ptr<Engine::AssetArchive> AssetArchive;
    bool IsSceneAssetArchive = false;
    /// Scenes and other assets.
    std::size_t AssetCount = 0;
    /// The archive holds one item, and that is loaded.
    bool IsSingleAssetLoadDone = false;
    /// Chosen for recycling although its one asset may be in use.
    bool IsSingleAssetArchiveDestroy = false;
};

/// The reference table of the archive mode: every reference of an asset also counts on each of its archives.
class StreamResourceReference final : public ResourceReference {
public:
    explicit StreamResourceReference(const ResListManifestManager& manifest) : m_ResListManifestManager(manifest) {}

    /// The archive that holds a loading or cached asset, then those that it depends on; an archive may repeat. None
    /// for a built-in asset.
    std::span<const std::string> GetAssetArchivePaths(const std::string& assetPath) const;
    /// The first of them, or null.
    const std::string* GetAssetRelateAssetArchivePath(const std::string& assetPath) const;

    void AddAssetRef(const std::string& assetPath) override;
    bool SubAssetRef(const std::string& assetPath) override;
    void AssetLoadFailure(const std::string& assetPath) override;
    std::shared_ptr<Engine::Asset> AssetUnload(const std::string& assetPath) override;

    /// Null for an archive that is not loaded, or has been destroyed.
    std::shared_ptr<Engine::AssetArchive> GetAssetArchive(const std::string& assetArchivePath) const;
    /// Whether the archive is loaded. One that has been destroyed is to load afresh, and keeps its counts.
    bool CheckAssetArchiveLoaded(const std::string& assetArchivePath);
    void AssetArchiveLoadSuccess(const std::string& assetArchivePath,
                                 std::shared_ptr<Engine::AssetArchive> assetArchive);
    /// The archive keeps its count: a request may succeed without an archive that it only depends on.
    void AssetArchiveLoadFailure(const std::string& assetArchivePath) const;
    /// Takes an archive out of the cache. Null when it is not there, or is still needed.
    std::shared_ptr<Engine::AssetArchive> AssetArchiveUnload(const std::string& assetArchivePath);
    void NotifyAssetArchiveLoadSubAsset(const std::string& assetArchivePath)
    {
        SetSubAssetLoaded(assetArchivePath, true);
    }

    /// The archives that nothing references, and those that have given their one asset.
    std::vector<std::string> ChooseRecycleAssetArchivePaths();
    RefCounts GetAllAssetArchiveRefCnts() const { return m_Archives.GetCounts(); }

private:
    void AssetDestroyed(const std::string& assetPath) override;
    std::vector<std::string> LookUpArchivePaths(const std::string& assetPath) const;
    void SubAssetArchiveRef(const std::string& assetArchivePath);
    void SetSubAssetLoaded(const std::string& assetArchivePath, bool isLoaded);
    std::unordered_set<std::string_view> GetArchivesOfLoadingAssets() const;

    const ResListManifestManager& m_ResListManifestManager;
    ReferenceTable<StreamAssetArchiveObject> m_Archives{"AssetArchive"};
    /// What the manifest said when each asset was first counted. It may be replaced while assets are in use, and
    /// they have to give back what they took.
    StringMap<std::vector<std::string>> m_AssetArchivePaths;
};

} // namespace Trunel
