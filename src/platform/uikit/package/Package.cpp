/*
 * Keeps the list of added packages, and turns each descriptor into items that are found by name or
 * URL. Building a package loads no files: atlases get empty textures, and images refer to those.
 * RequestItemAsset later asks the loader for a file, and the answer comes back through
 * SetItemAsset, which fills the texture that an atlas shares with its images.
 */
#include "platform/uikit/package/Package.h"

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Host.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/uikit/Translation.h"

#include <ranges>

namespace Trunel::UiKit {
namespace {

struct AddedPackages {
    std::vector<std::shared_ptr<Package>> Packages;
};

std::vector<std::shared_ptr<Package>>& AllPackages()
{
    return Engine::Host::Service<AddedPackages>().Packages;
}

} // namespace

std::shared_ptr<Package> Package::Add(ByteSpan descriptor, const std::string& assetNamePrefix, ItemLoader loader)
{
    // A descriptor that cannot be read throws here, before the list is touched.
    auto package = std::make_shared<Package>(Descriptor::Read(descriptor), assetNamePrefix, std::move(loader));
    return AllPackages().emplace_back(std::move(package));
}

void Package::Remove(Engine::InstanceId id)
{
    const auto found = std::ranges::find(AllPackages(), id, &Package::GetInstanceID);
    if (found == AllPackages().end())
        return;
    // The list still holds the package during this call, and lets go of it only afterwards.
    Engine::DestroyImmediate(found->get());
    AllPackages().erase(found);
}

Package* Package::Find(std::string_view name)
{
    // Runs from the newest to the oldest, so a package added later hides an earlier one of the
    // same name. One that was destroyed without Remove is still listed and has to be skipped.
    for (const std::shared_ptr<Package>& package : AllPackages() | std::views::reverse) {
        if (!package->IsDestroyed() && package->GetName() == name)
            return package.get();
    }
    return nullptr;
}

PackageItem* Package::FindItemByUrl(std::string_view url)
{
    const std::size_t slash = url.find('/');
    const Package* package = slash != std::string_view::npos ? Find(url.substr(0, slash)) : nullptr;
    if (!package)
        return nullptr;
    const std::string name(url.substr(slash + 1));
    // On the branch "de", "Main/Play" gives the item "Play@de" of the package "Main" if there is
    // one, and otherwise "Play".
    PackageItem* variant = package->FindItem(name + '@' + Translation::GetBranch());
    return variant ? variant : package->FindItem(name);
}

Package::Package(Descriptor descriptor, const std::string& assetNamePrefix, ItemLoader loader)
    : m_Descriptor(std::move(descriptor)), m_Loader(std::move(loader))
{
    Object::SetName(m_Descriptor.Name);
    for (const AtlasDefinition& atlas : m_Descriptor.Atlases) {
        // Atlases must be added before anything else: AddImage uses an image's atlas index
        // directly as an index into the items.
        PackageItem& item = AddItem(PackageItemType::Atlas, {});
        item.File = assetNamePrefix + '_' + atlas.File;
        item.Texture = std::make_shared<UiKitTexture>(nullptr);
    }
    for (const ImageDefinition& image : m_Descriptor.Images)
        AddImage(image);
    for (const SoundDefinition& sound : m_Descriptor.Sounds)
        AddItem(PackageItemType::Sound, sound.Name).File = assetNamePrefix + '_' + sound.File;
    // Points into the package's own descriptor, whose list of components must therefore stay as it
    // is.
    for (const ComponentDefinition& component : m_Descriptor.Components)
        AddItem(PackageItemType::Component, component.Name).Definition = &component;
}

PackageItem* Package::FindItem(std::string_view name) const
{
    const auto found = m_ItemsByName.find(name);
    return found != m_ItemsByName.end() ? found->second : nullptr;
}

void Package::RequestItemAsset(PackageItem& item)
{
    // An image has no file of its own, so its request becomes one for the atlas. A component has
    // neither and ends at the next test.
    PackageItem& source = item.Atlas ? *item.Atlas : item;
    if (source.File.empty() || source.Asset || source.IsLoading || !m_Loader)
        return;
    // Set before the loader runs, since an answer that comes at once clears it again.
    source.IsLoading = true;

    const bool isAtlas = source.Type == PackageItemType::Atlas;
    const Engine::Type& type = isAtlas ? Engine::TypeOf<Engine::Texture2D>() : Engine::TypeOf<Engine::AudioClip>();
    // Without a dot, rfind gives the largest size_t; the minimum turns that into the length, and
    // the extension is empty.
    const std::size_t dot = std::min(source.File.rfind('.'), source.File.size());
    // An answer that comes at once may remove the package, and with it the loader.
    const auto self = shared_from_this();
    const ItemLoader loader = m_Loader;
    loader(source.File.substr(0, dot), source.File.substr(dot), type, source);
}

void Package::SetItemAsset(PackageItem& item, std::shared_ptr<Engine::Asset> asset)
{
    item.IsLoading = false;
    // The texture is cast from the asset before the asset is moved away below.
    if (item.Type == PackageItemType::Atlas)
        item.Texture->SetNativeTexture(std::dynamic_pointer_cast<Engine::Texture2D>(asset));
    item.Asset = std::move(asset);
}

PackageItem& Package::AddItem(PackageItemType type, const std::string& name)
{
    // A deque that grows at its end leaves its elements in place, so the pointers kept by name and
    // by images stay valid.
    PackageItem& item = m_Items.emplace_back();
    item.Owner = this;
    item.Type = type;
    item.Name = name;
    if (!name.empty())
        m_ItemsByName.emplace(name, &item);
    return item;
}

void Package::AddImage(const ImageDefinition& image)
{
    const Vector2Int atlasSize = m_Descriptor.Atlases[image.Atlas].Size;
    const Vector2Int footprint = image.GetFootprint();
    // Positions count down from the top and UVs up from the bottom. In an atlas 100 high, a region
    // 20 high at y = 10 has its lower edge at 100 - 10 - 20 = 70, which gives 0.7.
    const Vector2 corner = Vector2(image.Position.x, atlasSize.y - image.Position.y - footprint.y) / Vector2(atlasSize);
    const Vector2 extent = Vector2(footprint) / Vector2(atlasSize);
    // A rotated image gets its sides in upright order: 30 by 10 in an atlas of 100 by 100 covers
    // 0.1 by 0.3, and its rectangle is 0.3 wide and 0.1 high.
    const Rect uvRect =
        image.Rotated ? Rect{corner.x, corner.y, extent.y, extent.x} : Rect{corner.x, corner.y, extent.x, extent.y};

    PackageItem& item = AddItem(PackageItemType::Image, image.Name);
    item.Atlas = &m_Items[image.Atlas];
    item.Texture = std::make_shared<UiKitTexture>(item.Atlas->Texture, image.Size, uvRect, image.Rotated);
    item.Texture->SetName(image.Name);
}

void Package::Dispose()
{
    // Without a loader, later requests return early.
    m_Loader = nullptr;
    for (PackageItem& item : m_Items)
        SetItemAsset(item, nullptr);
}

} // namespace Trunel::UiKit
