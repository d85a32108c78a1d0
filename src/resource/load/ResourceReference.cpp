#include "resource/load/ResourceReference.h"

#include <algorithm>

namespace Trunel {

std::shared_ptr<Engine::Asset> ResourceReference::AllotAsset(const std::string& assetPath)
{
    const AssetObjectBase* record = m_Assets.FindLoaded(assetPath);
    if (!record)
        return nullptr;
    if (!record->Asset->AsObject()) {
        AssetDestroyed(assetPath);
        return nullptr;
    }
    AddAssetRef(assetPath);
    return record->Asset;
}

void ResourceReference::AssetLoadSuccess(const std::string& assetPath, std::shared_ptr<Engine::Asset> asset)
{
    Pooled<AssetObjectBase> record = ReferencePool::Acquire<AssetObjectBase>();
    record->Asset = std::move(asset);
    m_Assets.LoadSuccess(assetPath, std::move(record));
}

void ResourceReference::AssetLoadFailure(const std::string& assetPath)
{
    if (!m_Assets.CheckNotLoaded(assetPath, "Failure"))
        return;
    // Only those who waited give theirs back, one by one, so that a mode gives back whatever else it counted with
    // each. Whoever holds a destroyed asset of the path still unloads it.
    for (int waiting = m_Assets.GetWaitingCount(assetPath); waiting > 0; --waiting)
        SubAssetRef(assetPath);
    m_Assets.LoadFailure(assetPath);
}

std::shared_ptr<Engine::Asset> ResourceReference::AssetUnload(const std::string& assetPath)
{
    const Pooled<AssetObjectBase> record = m_Assets.Unload(assetPath);
    return record ? record->Asset : nullptr;
}

std::vector<std::string> ResourceReference::GetCanRecycleAssetPaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, entry] : m_Assets.GetEntries()) {
        if (entry.Loaded && entry.Count <= 0)
            paths.push_back(path);
    }
    // Scripts hear of each, and a run should be repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace Trunel
