/*
 * Runs a load as a chain in which each step starts the next: request the asset, take its bytes,
 * split them on a worker, store the files, complete. Failures along the way end in Complete with
 * an error. Callbacks may destroy the loader, so the asynchronous steps are bound to m_Lifetime,
 * and code after a progress report touches members only if ReportProgress returned true.
 */
#include "kernel/pack/FilePackLoader.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "kernel/pack/ITextAssetLoader.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/core/Console.h"

namespace Trunel {
namespace {

ITextAssetLoader* FindTextAssetLoader()
{
    return GameEntry::GetComponentAs<ITextAssetLoader>("ResourceComponent");
}

} // namespace

void FilePackLoader::LoadPackFile(CompleteCallback complete, ProgressCallback progress)
{
    m_CompleteCallback = std::move(complete);
    m_ProgressCallback = std::move(progress);
    Log::Info("[Trunel] Start Load {0} Pack File.", m_Kind);
    if (ReportProgress(0))
        RequestPack();
}

std::string FilePackLoader::GetPackPath() const
{
    // For the kind "Lua" this reads "LuaPackPath" in the session "Lua". A missing value gives an
    // empty path, which is still requested.
    return GameConfig::GetText("Game.txt", m_Kind, m_Kind + "PackPath").value_or("");
}

void FilePackLoader::RequestPack()
{
    const std::string path = GetPackPath();
    ITextAssetLoader* assets = FindTextAssetLoader();
    if (!assets)
        return OnLoadPackFailure(path, "The start scene has no ResourceComponent.", {});

    // The reference is given back even when this loader has gone.
    const auto onSuccess = [onLoaded = m_Lifetime.Bind(this, &FilePackLoader::OnLoadPackSuccess)](
                               const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset,
                               float duration, const UserData&) mutable {
        // Guarded so that an exception from the loading step does not skip the unload. The
        // component is then looked up again instead of being captured, as it may have gone by now.
        Engine::Guarded([&] { onLoaded(asset.get(), duration); });
        if (ITextAssetLoader* owner = FindTextAssetLoader())
            owner->UnloadTextAsset(assetName);
    };
    assets->LoadTextAsset(path, {onSuccess, m_Lifetime.Bind(this, &FilePackLoader::OnLoadPackFailure)});
}

void FilePackLoader::OnLoadPackSuccess(const Engine::Asset* asset, float duration)
{
    Log::Info("[Trunel] Load {0} Pack File Done. Duration: {1}", m_Kind, duration);
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    // The cast also gives null for a null asset or one of another type, so all of these fail here.
    if (!text || text->IsDestroyed())
        return Fail(m_Kind + " Pack File TextFile Error!");
    UnpackAllFiles(text->GetBytes());
}

void FilePackLoader::OnLoadPackFailure(const std::string& assetName, const std::string& errorMessage, const UserData&)
{
    Log::Error("[Trunel] Stream{0}Loader Load {0} Pack File {1} Error: {2}", m_Kind, assetName, errorMessage);
    Complete(false, errorMessage);
}

void FilePackLoader::UnpackAllFiles(Bytes pack)
{
    Log::Info("[Trunel] Start Unpack All {0} Files, Size: {1}", m_Kind, pack.size());
    if (!ReportProgress(0.5F))
        return;
    // The task owns the bytes and does not capture the loader, so it can outlast both the asset,
    // which is unloaded once the success callback returns, and the loader itself.
    Engine::Tasks::Run([pack = std::move(pack)] { return FileUtil::SplitFiles(pack); },
                       m_Lifetime.Bind(this, &FilePackLoader::OnFilesUnpacked));
}

void FilePackLoader::OnFilesUnpacked(Engine::TaskResult<FilePack>& result)
{
    std::size_t count = 0;
    try {
        // An exception from taking the result or from storing it becomes a failed completion.
        count = Store(result.Take());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    Log::Info("[Trunel] Unpack All {0} Files Done, {0} File Count: {1}", m_Kind, count);
    if (ReportProgress(1))
        Complete(true, std::nullopt);
}

bool FilePackLoader::ReportProgress(float progress)
{
    // Taken before the call, because afterwards the loader may be gone and only this local can
    // still be asked.
    const Lifetime::Watcher loader = m_Lifetime.Watch();
    // Through a copy, which survives whatever the callback does.
    Call(ProgressCallback(m_ProgressCallback), progress);
    return loader.IsAlive();
}

void FilePackLoader::Fail(const std::string& errorMessage)
{
    Log::Error("[Trunel] {0}", errorMessage);
    Complete(false, errorMessage);
}

void FilePackLoader::Complete(bool isSuccess, const NullableString& errorMessage)
{
    // Cleared before completing, since the completion callback may destroy the loader and no
    // member may be touched after it.
    m_ProgressCallback = nullptr;
    CallOnce(m_CompleteCallback, isSuccess, errorMessage);
}

} // namespace Trunel
