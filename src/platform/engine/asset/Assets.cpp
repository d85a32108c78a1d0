/*
 * Keeps two views of the loaded assets: weak pointers by path for lookup, and strong ones by
 * instance ID that keep the assets alive. Add fills both, while Unload drops only the strong one,
 * so Find still returns an asset that someone else holds. Sweep drops all the strong pointers and
 * rebuilds them from the weak ones that survive.
 */
#include "platform/engine/asset/Assets.h"

#include "platform/engine/asset/AssetLoader.h"
#include "platform/engine/core/Tasks.h"
#include "platform/engine/scene/World.h"

namespace Trunel::Engine {

std::shared_ptr<Asset> Assets::Load(const std::string& assetPath)
{
    return AssetLoader::Load(assetPath);
}

void Assets::Unload(const Asset& asset)
{
    // Taken out first: freeing it may unload others.
    const auto held = Get().m_Held.extract(asset.GetInstanceID());
}

std::shared_ptr<AsyncOperation> Assets::UnloadUnusedAssets()
{
    auto operation = std::make_shared<AsyncOperation>();
    Tasks::NextFrame([operation] {
        Get().Sweep();
        operation->Finish();
    });
    return operation;
}

Assets& Assets::Get()
{
    return Host::Service<Assets>();
}

std::shared_ptr<Asset> Assets::Find(const std::string& assetPath) const
{
    const auto found = m_Entries.find(assetPath);
    std::shared_ptr<Asset> asset = found == m_Entries.end() ? nullptr : found->second.Loaded.lock();
    // The pointer can outlive the object behind it: a template whose root was destroyed has a null
    // AsObject, and counts as not loaded.
    return asset && asset->AsObject() ? asset : nullptr;
}

std::shared_ptr<Asset> Assets::Find(const AssetSource& source) const
{
    const auto found = m_Entries.find(source.Path);
    // A different edition under the same path is a miss, not a match.
    return found != m_Entries.end() && found->second.Edition == source.Edition ? Find(source.Path) : nullptr;
}

void Assets::Add(const AssetSource& source, const std::shared_ptr<Asset>& asset)
{
    m_Entries[source.Path] = {asset, source.Edition};
    m_Held[asset->GetInstanceID()] = asset;
}

void Assets::Sweep()
{
    // Letting go of everything frees whole chains of references at once. What is left after that is in use.
    std::exchange(m_Held, {}).clear();
    World::Get().FreeDestroyed();

    // Expired entries must go first, since the loop below dereferences what lock returns without a
    // check.
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.Loaded.expired(); });
    for (const auto& [path, entry] : m_Entries) {
        const std::shared_ptr<Asset> asset = entry.Loaded.lock();
        m_Held[asset->GetInstanceID()] = asset;
    }
}

} // namespace Trunel::Engine
