/*
 * Counts references on assets and passes each one on to the archives behind the asset, so that an
 * archive can be dropped when nothing needs it. The archive paths are taken from the manifest at
 * an asset's first reference and kept until the asset leaves the table, which makes every later
 * release match what was added. Loaders enter and remove the loaded objects, and the recycling
 * pass asks here which archives may go. An archive whose single asset is loaded may go even while
 * it is still counted.
 */
#include "resource/stream/StreamResourceReference.h"

#include "resource/manifest/ResListManifestManager.h"

#include <algorithm>

namespace Trunel {

std::span<const std::string> StreamResourceReference::GetAssetArchivePaths(const std::string& assetPath) const
{
    // The span views the stored list, so it must not be used after the asset's entry has been
    // erased.
    const auto found = m_AssetArchivePaths.find(assetPath);
    return found == m_AssetArchivePaths.end() ? std::span<const std::string>() : found->second;
}

const std::string* StreamResourceReference::GetAssetRelateAssetArchivePath(const std::string& assetPath) const
{
    const std::span<const std::string> paths = GetAssetArchivePaths(assetPath);
    return paths.empty() ? nullptr : &paths.front();
}

void StreamResourceReference::AddAssetRef(const std::string& assetPath)
{
    ResourceReference::AddAssetRef(assetPath);
    // The manifest is read for a new entry only; later references reuse the list. A repeated
    // archive is counted once per mention: with paths a, b, b, two references put 2 on a and 4 on
    // b, and SubAssetRef walks the same list to take them off.
    const auto [entry, isNew] = m_AssetArchivePaths.try_emplace(assetPath);
    if (isNew)
        entry->second = LookUpArchivePaths(assetPath);
    for (const std::string& archivePath : entry->second)
        m_Archives.AddRef(archivePath);
}

bool StreamResourceReference::SubAssetRef(const std::string& assetPath)
{
    // Without a reference of its own, the path would take its archives' counts from other assets.
    if (!ResourceReference::SubAssetRef(assetPath))
        return false;
    for (const std::string& archivePath : GetAssetArchivePaths(assetPath))
        SubAssetArchiveRef(archivePath);
    return true;
}

void StreamResourceReference::AssetLoadFailure(const std::string& assetPath)
{
    ResourceReference::AssetLoadFailure(assetPath);
    // While the asset still has an entry, its holders have yet to release it, and SubAssetRef
    // needs the paths for that.
    if (!GetAssets().Find(assetPath))
        m_AssetArchivePaths.erase(assetPath);
}

std::shared_ptr<Engine::Asset> StreamResourceReference::AssetUnload(const std::string& assetPath)
{
    std::shared_ptr<Engine::Asset> asset = ResourceReference::AssetUnload(assetPath);
    if (!asset)
        return nullptr;
    // The path points into the list that is erased below, so the archive's record is updated
    // first. The archive can no longer count as having its one asset loaded.
    if (const std::string* relate = GetAssetRelateAssetArchivePath(assetPath))
        SetSubAssetLoaded(*relate, false);
    m_AssetArchivePaths.erase(assetPath);
    return asset;
}

std::shared_ptr<Engine::AssetArchive>
StreamResourceReference::GetAssetArchive(const std::string& assetArchivePath) const
{
    // A destroyed archive is reported as null even though its record is still in the table.
    const StreamAssetArchiveObject* record = m_Archives.FindLoaded(assetArchivePath);
    return record && !record->AssetArchive->IsDestroyed() ? record->AssetArchive : nullptr;
}

bool StreamResourceReference::CheckAssetArchiveLoaded(const std::string& assetArchivePath)
{
    if (GetAssetArchive(assetArchivePath))
        return true;
    // A script can destroy an archive: a scene's path hands out the archive itself.
    m_Archives.Reopen(assetArchivePath);
    return false;
}

void StreamResourceReference::AssetArchiveLoadSuccess(const std::string& assetArchivePath,
                                                      std::shared_ptr<Engine::AssetArchive> assetArchive)
{
    // Both sizes are read before the archive is moved into the record. One scene and no other
    // assets gives an AssetCount of 1 and marks a scene archive.
    const std::size_t sceneCount = assetArchive->GetScenePaths().size();
    Pooled<StreamAssetArchiveObject> record = ReferencePool::Acquire<StreamAssetArchiveObject>();
    record->IsSceneAssetArchive = sceneCount > 0;
    record->AssetCount = sceneCount + assetArchive->GetAssetNames().size();
    record->AssetArchive = std::move(assetArchive);
    m_Archives.LoadSuccess(assetArchivePath, std::move(record));
}

void StreamResourceReference::AssetArchiveLoadFailure(const std::string& assetArchivePath) const
{
    m_Archives.CheckNotLoaded(assetArchivePath, "Failure");
}

std::shared_ptr<Engine::AssetArchive> StreamResourceReference::AssetArchiveUnload(const std::string& assetArchivePath)
{
    // The mark left by ChooseRecycleAssetArchivePaths goes along with the request, since such an
    // archive is to leave although its count may be above zero.
    const StreamAssetArchiveObject* loaded = m_Archives.FindLoaded(assetArchivePath);
    const Pooled<StreamAssetArchiveObject> record =
        m_Archives.Unload(assetArchivePath, loaded && loaded->IsSingleAssetArchiveDestroy);
    return record ? record->AssetArchive : nullptr;
}

std::vector<std::string> StreamResourceReference::ChooseRecycleAssetArchivePaths()
{
    // A load goes on when all of its callers have unloaded it, and still has to answer them.
    const std::unordered_set<std::string_view> busy = GetArchivesOfLoadingAssets();
    std::vector<std::string> paths;
    for (const auto& [path, entry] : m_Archives.GetEntries()) {
        StreamAssetArchiveObject* record = entry.Loaded.get();
        if (!record || busy.contains(path))
            continue;
        // Worked out afresh for an archive that is not busy. With a count of 3, an archive goes
        // early if its one asset is loaded, it holds no scene and no package depends on it; with
        // two assets it stays. A scene archive stays because the scene needs it loaded.
        record->IsSingleAssetArchiveDestroy = entry.Count > 0 && !record->IsSceneAssetArchive &&
                                              record->IsSingleAssetLoadDone &&
                                              m_ResListManifestManager.GetPackagePathBeDependCount(path) == 0;
        if (entry.Count <= 0 || record->IsSingleAssetArchiveDestroy)
            paths.push_back(path);
    }
    // Sorting makes the order of recycling independent of the order in which the table is walked.
    std::ranges::sort(paths);
    return paths;
}

void StreamResourceReference::AssetDestroyed(const std::string& assetPath)
{
    ResourceReference::AssetDestroyed(assetPath);
    const std::string* relate = GetAssetRelateAssetArchivePath(assetPath);
    if (!relate)
        return;
    SetSubAssetLoaded(*relate, false);
    // An archive that was dropped while its one asset was in use lost the counts of that asset's holders. The asset
    // loads from it again now, and each holder will give its count back to it.
    const int holders = GetAssets().Find(assetPath)->Count;
    // Only an archive that is not loaded is topped up, since a loaded one has kept its counts. If
    // three holders were there when it was dropped and a fourth came later, it counts 1 against 4
    // holders, and 3 are added.
    const auto* archive = m_Archives.Find(*relate);
    const int counted = archive ? archive->Count : 0;
    if ((!archive || !archive->Loaded) && counted < holders)
        m_Archives.AddRef(*relate, holders - counted);
}

std::vector<std::string> StreamResourceReference::LookUpArchivePaths(const std::string& assetPath) const
{
    // The asset's own archive must come first, as callers take the front as the one that holds it.
    // Without one the list stays empty, which marks the asset as built-in, and dependencies are
    // not looked up.
    std::vector<std::string> paths;
    if (const auto relate = m_ResListManifestManager.GetAssetRelatePackagePath(assetPath)) {
        paths.emplace_back(*relate);
        if (const auto* depends = m_ResListManifestManager.GetAssetDependPackagePaths(assetPath))
            paths.insert(paths.end(), depends->begin(), depends->end());
    }
    return paths;
}

void StreamResourceReference::SubAssetArchiveRef(const std::string& assetArchivePath)
{
    // An archive that was dropped while its one asset was in use has no count any more.
    const auto* entry = m_Archives.Find(assetArchivePath);
    // At zero, an entry with nothing loaded is forgotten at once. A loaded archive keeps its entry
    // at zero, because ChooseRecycleAssetArchivePaths has to find it there.
    if (entry && m_Archives.SubRef(assetArchivePath) && entry->Count == 0 && !entry->Loaded)
        m_Archives.Forget(assetArchivePath);
}

void StreamResourceReference::SetSubAssetLoaded(const std::string& assetArchivePath, bool isLoaded)
{
    StreamAssetArchiveObject* record = m_Archives.FindLoaded(assetArchivePath);
    // With more than one item, a single loaded asset says nothing about whether the archive is
    // used up, so the flag is left alone.
    if (record && record->AssetCount == 1)
        record->IsSingleAssetLoadDone = isLoaded;
}

std::unordered_set<std::string_view> StreamResourceReference::GetArchivesOfLoadingAssets() const
{
    std::unordered_set<std::string_view> paths;
    // An entry without a loaded object is an asset still on its way. The views returned point into
    // m_AssetArchivePaths and last only as long as those lists stay unchanged.
    for (const auto& [assetPath, entry] : GetAssets().GetEntries()) {
        if (entry.Loaded)
            continue;
        for (const std::string& archivePath : GetAssetArchivePaths(assetPath))
            paths.insert(archivePath);
    }
    return paths;
}

} // namespace Trunel
