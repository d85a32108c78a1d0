#pragma once

#include "platform/engine/asset/Asset.h"
#include "resource/load/ReferenceTable.h"

namespace Trunel {

/// The record of one loaded asset.
struct AssetObjectBase : Poolable<AssetObjectBase> {
    std::shared_ptr<Engine::Asset> Asset;
};

/// The asset cache and its reference counts. Every request counts once from the moment it is made.
class ResourceReference {
public:
    virtual ~ResourceReference() = default;

    virtual void AddAssetRef(const std::string& assetPath) { m_Assets.AddRef(assetPath); }
    /// False, after a warning, when the path holds no reference.
    virtual bool SubAssetRef(const std::string& assetPath) { return m_Assets.SubRef(assetPath); }
    /// A cached asset, with one more reference; null when it is not cached. An asset that has been destroyed is
    /// not cached any more.
    std::shared_ptr<Engine::Asset> AllotAsset(const std::string& assetPath);

    void AssetLoadSuccess(const std::string& assetPath, std::shared_ptr<Engine::Asset> asset);
    /// Gives back every reference that was taken while the path was loading.
    virtual void AssetLoadFailure(const std::string& assetPath);
    /// Takes an asset out of the cache. Null when it is not there, or is still referenced.
    virtual std::shared_ptr<Engine::Asset> AssetUnload(const std::string& assetPath);

    /// The cached assets that nobody references.
    std::vector<std::string> GetCanRecycleAssetPaths() const;
    RefCounts GetAllAssetRefCnts() const { return m_Assets.GetCounts(); }

    /// Something has been recycled that only the engine's sweep can free.
    bool IsUnloadResourcesSceneObject = false;

protected:
    const ReferenceTable<AssetObjectBase>& GetAssets() const { return m_Assets; }
    /// The cached asset has been destroyed by someone who held it. The path loads again, and keeps the references of
    /// those who still hold the old one: they give them back when they unload it.
    virtual void AssetDestroyed(const std::string& assetPath) { m_Assets.Reopen(assetPath); }

private:
    ReferenceTable<AssetObjectBase> m_Assets{"Asset"};
};

} // namespace Trunel
