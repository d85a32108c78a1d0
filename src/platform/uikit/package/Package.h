#pragma once

#include "platform/base/Strings.h"
#include "platform/uikit/UiKitTexture.h"
#include "platform/uikit/package/Descriptor.h"

#include <deque>
#include <functional>

namespace Trunel::UiKit {

class Package;

enum class PackageItemType { Image, Component, Sound, Atlas = 4 };

struct PackageItem {
    Package* Owner = nullptr;
    PackageItemType Type = PackageItemType::Image;
    /// An atlas has no name.
    std::string Name;
    /// Of an atlas or a sound: the package's prefix, "_" and the name of the file.
    std::string File;
    /// Its file has been asked for, and the answer is still out.
    bool IsLoading = false;
    /// The content of the file.
    std::shared_ptr<Engine::Asset> Asset;

    /// Of an image or an atlas.
    std::shared_ptr<UiKitTexture> Texture;
    /// Of an image.
    PackageItem* Atlas = nullptr;
    /// Of a component.
    const ComponentDefinition* Definition = nullptr;
};

/// Asked for the file of an item when that is first needed. It answers, at once or later, with SetItemAsset.
using ItemLoader = std::function<void(const std::string& name, const std::string& extension, const Engine::Type& type,
                                      PackageItem& item)>;

/// A set of components, images and sounds that are loaded and removed together.
///
/// The URL of an item is "Package/item". An item called "item@branch" stands in for it on that branch.
class Package final : public Engine::Asset {
public:
    /// Throws FormatError for a bad descriptor. The package stays until it is removed.
    static std::shared_ptr<Package> Add(ByteSpan descriptor, const std::string& assetNamePrefix, ItemLoader loader);
    /// Elements made from the package stay, without its images.
    static void Remove(Engine::InstanceId id);
    /// The latest of that name; null when there is none.
    static Package* Find(std::string_view name);
    /// Null when there is no such package or item.
    static PackageItem* FindItemByUrl(std::string_view url);

    Package(Descriptor descriptor, const std::string& assetNamePrefix, ItemLoader loader);

    const std::vector<std::string>& GetDependencies() const { return m_Descriptor.Dependencies; }
    std::deque<PackageItem>& GetItems() { return m_Items; }
    /// Null when there is none.
    PackageItem* FindItem(std::string_view name) const;

    /// Asks the loader for the item's file, or for the atlas of an image, unless that is there or on its way.
    void RequestItemAsset(PackageItem& item);
    /// The package only shares the asset, and never destroys it. Null reports a failure, after which the next
    /// request asks again.
    void SetItemAsset(PackageItem& item, std::shared_ptr<Engine::Asset> asset);

private:
    PackageItem& AddItem(PackageItemType type, const std::string& name);
    void AddImage(const ImageDefinition& image);
    void Dispose() override;

    Descriptor m_Descriptor;
    ItemLoader m_Loader;
    /// The atlases come first.
    std::deque<PackageItem> m_Items;
    StringMap<PackageItem*> m_ItemsByName;
};

} // namespace Trunel::UiKit
