#include "net/proto/StreamProtoLoader.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "net/proto/ITextAssetLoader.h"
#include "platform/base/FormatError.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/core/Console.h"

namespace Trunel {
namespace {

ITextAssetLoader* FindTextAssetLoader()
{
    return GameEntry::GetComponentAs<ITextAssetLoader>("ResourceComponent");
}

} // namespace

void StreamProtoLoader::Init(CompleteCallback complete, ProgressCallback progress)
{
    m_InitProtoLoaderCompleteCallback = std::move(complete);
    m_InitProtoLoaderProgressCallback = std::move(progress);
    Log::Info("[Trunel] Start Load Proto Pack File.");
    if (ReportProgress(0))
        LoadProtoPackFile();
}

std::optional<Bytes> StreamProtoLoader::LoadProtoFile(std::string_view fileName)
{
    const auto found = m_ProtoBytes.find(fileName);
    return found == m_ProtoBytes.end() ? std::nullopt : std::optional(found->second);
}

void StreamProtoLoader::LoadProtoPackFile()
{
    const std::string path = GameConfig::GetText("Game.txt", "Proto", "ProtoPackPath").value_or("");
    ITextAssetLoader* assets = FindTextAssetLoader();
    if (!assets)
        return OnLoadProtoPackFailure(path, "The start scene has no ResourceComponent.", {});

    // The reference is given back even when this loader has gone.
    const auto onSuccess = [onLoaded = m_Lifetime.Bind(this, &StreamProtoLoader::OnLoadProtoPackSuccess)](
                               const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset,
                               float duration, const UserData&) mutable {
        Engine::Guarded([&] { onLoaded(asset.get(), duration); });
        if (ITextAssetLoader* owner = FindTextAssetLoader())
            owner->UnloadTextAsset(assetName);
    };
    assets->LoadTextAsset(path, {onSuccess, m_Lifetime.Bind(this, &StreamProtoLoader::OnLoadProtoPackFailure)});
}

void StreamProtoLoader::OnLoadProtoPackSuccess(const Engine::Asset* asset, float duration)
{
    Log::Info("[Trunel] Load Proto Pack File Done. Duration: {0}", duration);
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    if (!text || text->IsDestroyed())
        return Fail("Proto Pack File TextFile Error!");
    UnpackAllProtoFiles(text->GetBytes());
}

void StreamProtoLoader::OnLoadProtoPackFailure(const std::string& assetName, const std::string& errorMessage,
                                               const UserData&)
{
    Log::Error("[Trunel] StreamProtoLoader Load Proto Pack File {0} Error: {1}", assetName, errorMessage);
    CallOnce(m_InitProtoLoaderCompleteCallback, false, errorMessage);
}

void StreamProtoLoader::UnpackAllProtoFiles(Bytes pack)
{
    Log::Info("[Trunel] Start Unpack All Proto Files, Size: {0}", pack.size());
    if (!ReportProgress(0.5F))
        return;
    Engine::Tasks::Run([pack = std::move(pack)] { return FileUtil::SplitFiles(pack); },
                       m_Lifetime.Bind(this, &StreamProtoLoader::OnProtoFilesUnpacked));
}

void StreamProtoLoader::OnProtoFilesUnpacked(Engine::TaskResult<FilePack>& result)
{
    // Stored here rather than by the task, so that a script may read or clear the store at any time.
    try {
        for (const auto& [name, bytes] : result.Take()) {
            if (!m_ProtoBytes.emplace(name, bytes).second)
                throw FormatError(TextUtil::Format("The schema {0} is already stored.", name));
        }
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    Log::Info("[Trunel] Unpack All Proto Files Done, Proto File Count: {0}", m_ProtoBytes.size());
    if (ReportProgress(1))
        CallOnce(m_InitProtoLoaderCompleteCallback, true, std::nullopt);
}

bool StreamProtoLoader::ReportProgress(float progress)
{
    const Lifetime::Watcher loader = m_Lifetime.Watch();
    Call(ProgressCallback(m_InitProtoLoaderProgressCallback), progress);
    return loader.IsAlive();
}

void StreamProtoLoader::Fail(const std::string& errorMessage)
{
    Log::Error("[Trunel] {0}", errorMessage);
    CallOnce(m_InitProtoLoaderCompleteCallback, false, errorMessage);
}

} // namespace Trunel
