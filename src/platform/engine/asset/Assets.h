#pragma once

#include "platform/base/Strings.h"
#include "platform/engine/asset/AssetSource.h"
#include "platform/engine/asset/AsyncOperation.h"

namespace Trunel::Engine {

/// The assets that are in memory. The engine holds on to each one that it has loaded, so that asking again is cheap,
/// until that asset is unloaded or swept. Neither takes an asset away from someone who still holds it.
class Assets {
public:
    /// Loads an asset by its full path, at once, from the loaded archives or the built-in resources.
    /// Null when there is none, or it is broken. This is an AssetResolver.
    static std::shared_ptr<Asset> Load(const std::string& assetPath);

    /// The engine lets go of the asset, which is freed with its last holder.
    static void Unload(const Asset& asset);

    /// Frees every asset that nobody holds, and what only those held.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

private:
    friend class AssetLoader;

    struct Entry {
        std::weak_ptr<Asset> Loaded;
        std::string Edition;
    };

    static Assets& Get();
    /// Of any edition.
    std::shared_ptr<Asset> Find(const std::string& assetPath) const;
    std::shared_ptr<Asset> Find(const AssetSource& source) const;
    void Add(const AssetSource& source, const std::shared_ptr<Asset>& asset);
    void Sweep();

    StringMap<Entry> m_Entries;
    std::unordered_map<InstanceId, std::shared_ptr<Asset>> m_Held;
};

} // namespace Trunel::Engine
