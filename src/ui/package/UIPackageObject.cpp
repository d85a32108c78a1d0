/*
 * Ties one toolkit package to the assets loaded for it and to the callers that wait for its
 * textures. CreateUIPackage registers the package with a loader, through which the toolkit's item
 * requests reach the resource component, and OnLoadItemResourceDone hands the result back whether
 * the load succeeded or failed. That step also ends the atlas preload and answers texture requests
 * whose atlas is settled. Asset requests are counted per path so that DisposeUIPackage can return
 * them. Callbacks may dispose or recycle the record, so state is settled before they run, and a
 * lifetime tells whether the package is still there.
 */
#include "ui/package/UIPackageObject.h"

#include "kernel/core/Callers.h"
#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "platform/engine/render/Sprite.h"
#include "resource/ResourceComponent.h"

namespace Trunel {
namespace {

std::string WithoutAll(std::string text, std::string_view part)
{
    // An empty part is found at each position and erasing it changes nothing, so the loop below
    // would not end.
    if (part.empty())
        return text;
    // The search goes on from the place of the cut, in one pass from left to right. Text joined by
    // a cut is not matched across it: taking "ab" out of "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// A tail may stand anywhere in the file name except at its start, and only its first occurrence
// counts. An empty tail is found at 0 and so marks nothing.
bool IsMarkedAtlas(const UiKit::PackageItem& item, const std::vector<std::string>& tails)
{
    return item.Type == UiKit::PackageItemType::Atlas && std::ranges::any_of(tails, [&](const std::string& tail) {
               const std::size_t at = item.File.find(tail);
               return at != std::string::npos && at > 0;
           });
}

} // namespace

Pooled<UIPackageObject> UIPackageObject::Create(std::string descFilePath)
{
    Pooled<UIPackageObject> record = ReferencePool::Acquire<UIPackageObject>();
    record->m_DescFilePath = std::move(descFilePath);
    return record;
}

void UIPackageObject::CreateUIPackage(ByteSpan uiPackageBytes, const UIPackageSettings& settings)
{
    m_UiKitTailName = settings.UiKitTailName;
    m_UIPackage = UiKit::Package::Add(uiPackageBytes, m_DescFilePath,
                                      m_PackageLifetime.Bind(this, &UIPackageObject::OnLoadItemResourceAsync));
    // The toolkit names its dependencies, while loads are keyed by descriptor path, so the path is
    // rebuilt from the name. With root "UI" and tail ".bin", "Bag_Icons" becomes
    // "UI/Bag/Icons/Bag_Icons.bin". The result has to equal the path under which that package is
    // loaded. A package that names itself is left out, or it would wait for its own load.
    for (const std::string& name : m_UIPackage->GetDependencies()) {
        const std::string folder = Strings::Replace(name, '_', '/');
        const std::string path =
            TextUtil::Format("{0}/{1}/{2}{3}", settings.UiKitRootPath, folder, name, settings.UiKitTailName);
        if (path != m_DescFilePath)
            m_DependDescFilePaths.Add(path);
    }
}

void UIPackageObject::DisposeUIPackage()
{
    // The lifetime ends first, so that item loads bound to it no longer report to a package that
    // is being taken down. Exchanging the package and the counts for empty ones makes a second
    // call do nothing.
    m_PackageLifetime.End();
    if (const auto package = std::exchange(m_UIPackage, nullptr))
        UiKit::Package::Remove(package->GetInstanceID());

    auto* resources = GameEntry::GetComponent<ResourceComponent>();
    // Each counted request is returned by its own unload, so a path requested twice is unloaded
    // twice. Without a resource component the counts are just dropped.
    for (const auto& [assetPath, count] : std::exchange(m_AssetReferenceCnt, {})) {
        for (int i = 0; resources && i < count; ++i)
            resources->UnloadAsset(assetPath);
    }
}

void UIPackageObject::PreloadAtlas(const std::vector<std::string>& preloadAtlasTailNames,
                                   PreloadUIPackageAtlasCompleteCallback callback)
{
    std::vector<UiKit::PackageItem*> marked;
    for (UiKit::PackageItem& item : m_UIPackage->GetItems()) {
        if (IsMarkedAtlas(item, preloadAtlasTailNames))
            marked.push_back(&item);
    }
    // Nothing to wait for, so the callback runs before this method returns. Callers must be ready
    // for that.
    if (marked.empty()) {
        Call(callback);
        return;
    }

    // All are awaited before any is requested, since one that is cached answers inside the loop.
    m_PreloadingAtlasPackageItems = marked;
    m_PreloadUIPackageAtlasCompleteCallback = std::move(callback);
    // The preload callback may dispose the package inside the loop. This copy keeps the package,
    // and the items that the loop still points to, until the end. The loop runs over `marked`
    // because the member list shrinks as answers arrive.
    const std::shared_ptr<UiKit::Package> package = m_UIPackage;
    for (UiKit::PackageItem* item : marked)
        package->RequestItemAsset(*item);
}

void UIPackageObject::LoadTextureItemAsset(const std::string& textureName, UiKitTextureLoadCompleteCallback callback)
{
    // An unknown name, or one that belongs to an item of another type, is answered at once with an
    // error. So is a request whose outcome is already settled, with the texture or the error that
    // PrepareAnswer finds.
    UiKit::PackageItem* image = FindImage(textureName);
    if (!image) {
        Call(callback, nullptr,
             TextUtil::Format("Load UiKitTexture Errro: {0} No Such UiKitTexture {1}!",
                              Strings::Excerpt(m_DescFilePath), Strings::Excerpt(textureName)));
    } else if (image->Atlas->Asset || m_UIPackage->IsDestroyed()) {
        PrepareAnswer({textureName, std::move(callback)})();
    } else {
        // In line first: the atlas may arrive, or fail, inside the request.
        m_TextureWaiters.push_back({textureName, std::move(callback)});
        // This stays the last step, since an answer given inside the request may recycle the
        // record.
        m_UIPackage->RequestItemAsset(*image);
    }
}

void UIPackageObject::CheckLoadTextureDone()
{
    // An image that can't be found counts as over. That is how waiters are answered after
    // disposal, when there is no package left to search.
    const auto isOver = [this](const TextureWaiter& waiter) {
        const UiKit::PackageItem* image = FindImage(waiter.TextureName);
        return !image || !image->Atlas->IsLoading;
    };
    // Every answer is settled before the first is given, since a callback may recycle this record.
    std::vector<std::function<void()>> answers;
    // The list is emptied and refilled with those that still wait, in their old order. Requests
    // made later by a callback then join a list that is already complete.
    for (TextureWaiter& waiter : std::exchange(m_TextureWaiters, {})) {
        if (isOver(waiter))
            answers.push_back(PrepareAnswer(std::move(waiter)));
        else
            m_TextureWaiters.push_back(std::move(waiter));
    }
    AnswerAll(answers, [](const std::function<void()>& answer) { answer(); });
}

std::string UIPackageObject::DescribeLostTexture(const std::string& descFilePath, const std::string& textureName)
{
    return TextUtil::Format("Load UiKitTexture Errro: {0} Load UiKitTexture {1} Failed!",
                            Strings::Excerpt(descFilePath), Strings::Excerpt(textureName));
}

void UIPackageObject::SubOuterReference(int count)
{
    // A count larger than the one held is refused whole instead of being cut to zero: 1 less 2
    // stays 1, while 2 less 2 gives 0.
    if (m_OuterReferenceCnt < count) {
        Log::Warning("[Trunel] UIPackage Sub Outer Reference Error: {0} Outer Reference {1} - {2} <= 0!",
                     m_DescFilePath, m_OuterReferenceCnt, count);
        return;
    }
    m_OuterReferenceCnt -= count;
}

void UIPackageObject::AddSprite(const std::string& spriteName, std::shared_ptr<Engine::Sprite> sprite)
{
    // One name can have several sprites, so they are kept in a list and told apart by instance id
    // in RemoveSprite.
    m_Sprites[spriteName].push_back(std::move(sprite));
}

std::shared_ptr<Engine::Sprite> UIPackageObject::RemoveSprite(const std::string& spriteName,
                                                              Engine::Handle<Engine::Sprite> sprite)
{
    const auto named = m_Sprites.find(spriteName);
    if (named == m_Sprites.end())
        return nullptr;
    const auto found = std::ranges::find(named->second, sprite.GetId(), &Engine::Sprite::GetInstanceID);
    if (found == named->second.end())
        return nullptr;
    std::shared_ptr<Engine::Sprite> removed = std::move(*found);
    named->second.erase(found);
    return removed;
}

void UIPackageObject::OnLoadItemResourceAsync(const std::string& name, const std::string& extension,
                                              const Engine::Type& type, UiKit::PackageItem& item)
{
    // With tail "_ui", the name "Bag_ui_atlas0" and extension ".png" give "Bag_atlas0.png".
    const std::string assetPath = WithoutAll(name, m_UiKitTailName) + extension;
    // Counted before the request, because a failure may be reported inside LoadAsset and takes
    // this count back.
    ++m_AssetReferenceCnt[assetPath];

    const auto onSuccess = [this, &item](const std::string&, const std::shared_ptr<Engine::Asset>& asset, float,
                                         const UserData&) { OnLoadItemResourceDone(item, asset); };
    const auto onFailure = [this, &item](const std::string& assetName, const std::string& error, const UserData&) {
        Log::Warning("Load UIPackage Item Failed! DescFilePath: {0}, AssetName: {1}, ErrorMessage: {2}", item.File,
                     assetName, error);
        // The count goes before the item is reported, since a callback there may dispose the
        // package and would then unload an asset that did not load.
        SubAssetReference(assetName);
        OnLoadItemResourceDone(item, nullptr);
    };
    GameEntry::RequireComponent<ResourceComponent>().LoadAsset(
        assetPath, 0, &type, {m_PackageLifetime.Bind(onSuccess), m_PackageLifetime.Bind(onFailure)}, {});
}

void UIPackageObject::OnLoadItemResourceDone(UiKit::PackageItem& item, const std::shared_ptr<Engine::Asset>& asset)
{
    m_UIPackage->SetItemAsset(item, asset);
    const Lifetime::Watcher package = m_PackageLifetime.Watch();
    // Only an awaited atlas can end the preload, so items that load later don't set it off again.
    // A failed atlas is removed as well, and so can't hold the preload up.
    if (std::erase(m_PreloadingAtlasPackageItems, &item) > 0 && m_PreloadingAtlasPackageItems.empty())
        CallOnce(m_PreloadUIPackageAtlasCompleteCallback);
    // The preload callback may have disposed the package. The record is then left alone, as it may
    // already be back in the pool.
    if (package.IsAlive())
        CheckLoadTextureDone();
}

void UIPackageObject::SubAssetReference(const std::string& assetPath)
{
    const auto found = m_AssetReferenceCnt.find(assetPath);
    if (found == m_AssetReferenceCnt.end())
        Log::Warning("[Trunel] Sub UIPackageObject Asset Reference Error: {0} {1} No Reference Count!", m_DescFilePath,
                     assetPath);
    else if (--found->second == 0)
        m_AssetReferenceCnt.erase(found);
}

UiKit::PackageItem* UIPackageObject::FindImage(const std::string& textureName) const
{
    UiKit::PackageItem* item = m_UIPackage ? m_UIPackage->FindItem(textureName) : nullptr;
    return item && item->Type == UiKit::PackageItemType::Image ? item : nullptr;
}

std::function<void()> UIPackageObject::PrepareAnswer(TextureWaiter waiter) const
{
    // The outcome is read now and stored in the returned function, which no longer needs this
    // record. An image whose texture has no native texture behind it counts as failed.
    const UiKit::PackageItem* image = FindImage(waiter.TextureName);
    if (image && image->Texture->GetNativeTexture())
        return [callback = std::move(waiter.Callback), texture = image->Texture] { Call(callback, texture, ""); };
    std::string error = DescribeLostTexture(m_DescFilePath, waiter.TextureName);
    return [callback = std::move(waiter.Callback), error = std::move(error)] { Call(callback, nullptr, error); };
}

} // namespace Trunel
