#pragma once

#include "kernel/core/Callbacks.h"
#include "kernel/pool/ReferencePool.h"
#include "platform/engine/core/Handle.h"
#include "platform/uikit/package/Package.h"
#include "ui/package/PathSet.h"
#include "ui/package/UIPackageSettings.h"

#include <map>

namespace Trunel::Engine {
class Sprite;
}

namespace Trunel {

using PreloadUIPackageAtlasCompleteCallback = std::function<void()>;
/// There is a texture on success, and an error message on failure.
using UiKitTextureLoadCompleteCallback =
    std::function<void(const std::shared_ptr<UiKitTexture>& uiKitTexture, const std::string& errorMessage)>;

/// The record of one package in the toolkit: who holds it, and which assets it has taken for its items.
class UIPackageObject : public Poolable<UIPackageObject> {
public:
    static Pooled<UIPackageObject> Create(std::string descFilePath);

    /// Adds the package to the toolkit. Throws FormatError for a bad descriptor.
    void CreateUIPackage(ByteSpan uiPackageBytes, const UIPackageSettings& settings);
    /// Takes the package out of the toolkit, and gives back its assets.
    void DisposeUIPackage();

    /// Calls back once every atlas with one of the tails has loaded or failed.
    void PreloadAtlas(const std::vector<std::string>& preloadAtlasTailNames,
                      PreloadUIPackageAtlasCompleteCallback callback);
    /// Calls back once the image's atlas has loaded or failed.
    void LoadTextureItemAsset(const std::string& textureName, UiKitTextureLoadCompleteCallback callback);
    /// Tells those whose wait for a texture is over; once the package has been disposed, that is all of them.
    void CheckLoadTextureDone();
    /// The error of an image whose atlas failed, or whose package went.
    static std::string DescribeLostTexture(const std::string& descFilePath, const std::string& textureName);

    const std::string& GetDescFilePath() const { return m_DescFilePath; }
    const std::shared_ptr<UiKit::Package>& GetUIPackage() const { return m_UIPackage; }
    const PathSet& GetDependDescFilePaths() const { return m_DependDescFilePaths; }

    /// The packages that depend on this one. They hold it without a count.
    const PathSet& GetReferenceDescFilePaths() const { return m_ReferenceDescFilePaths; }
    void AddReferenceDescFilePath(const std::string& path) { m_ReferenceDescFilePaths.Add(path); }
    void RemoveReferenceDescFilePath(const std::string& path) { m_ReferenceDescFilePaths.Remove(path); }

    int GetOuterReferenceCnt() const { return m_OuterReferenceCnt; }
    void AddOuterReference(int count) { m_OuterReferenceCnt += count; }
    void SubOuterReference(int count);

    void AddSprite(const std::string& spriteName, std::shared_ptr<Engine::Sprite> sprite);
    /// Null when the sprite was not handed out under that name.
    std::shared_ptr<Engine::Sprite> RemoveSprite(const std::string& spriteName, Engine::Handle<Engine::Sprite> sprite);

private:
    struct TextureWaiter {
        std::string TextureName;
        UiKitTextureLoadCompleteCallback Callback;
    };

    void OnLoadItemResourceAsync(const std::string& name, const std::string& extension, const Engine::Type& type,
                                 UiKit::PackageItem& item);
    /// The asset is null when its load failed.
    void OnLoadItemResourceDone(UiKit::PackageItem& item, const std::shared_ptr<Engine::Asset>& asset);
    void SubAssetReference(const std::string& assetPath);
    UiKit::PackageItem* FindImage(const std::string& textureName) const;
    std::function<void()> PrepareAnswer(TextureWaiter waiter) const;

    std::string m_DescFilePath;
    std::string m_UiKitTailName;
    std::shared_ptr<UiKit::Package> m_UIPackage;
    /// Ends when the package is disposed.
    Lifetime m_PackageLifetime;

    PathSet m_DependDescFilePaths;
    PathSet m_ReferenceDescFilePaths;
    int m_OuterReferenceCnt = 0;
    std::map<std::string, int> m_AssetReferenceCnt;
    StringMap<std::vector<std::shared_ptr<Engine::Sprite>>> m_Sprites;

    std::vector<UiKit::PackageItem*> m_PreloadingAtlasPackageItems;
    PreloadUIPackageAtlasCompleteCallback m_PreloadUIPackageAtlasCompleteCallback;
    std::vector<TextureWaiter> m_TextureWaiters;
};

} // namespace Trunel
