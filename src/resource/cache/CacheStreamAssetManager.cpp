#include "resource/cache/CacheStreamAssetManager.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/core/QoException.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/Log.h"
#include "platform/base/File.h"
#include "resource/cache/CacheJobs.h"

namespace Trunel {
namespace {

using Cache = CacheStreamAssetManager;

constexpr int DefaultMaxReadCacheCount = 10;

bool IsCacheable(std::string_view assetPath)
{
    const std::size_t mark = assetPath.rfind('_');
    const bool isVersioned =
        mark != std::string_view::npos && mark > 0 && assetPath.size() - mark - 1 == Cache::MD5Length;
    // The path is the manifest's word, and the manifest comes from outside.
    return isVersioned && StaysInsideDirectory(assetPath);
}

std::string GetFullCachePath(ResourceKind kind, std::string_view assetPath)
{
    if (kind == ResourceKind::StreamAsset)
        return TextUtil::Format("{0}/{1}/{2}", Cache::CacheParentDirPath, Cache::StreamAssetParentPath, assetPath);
    return TextUtil::Format("{0}/{1}", Cache::CacheParentDirPath, assetPath);
}

std::pair<std::string, std::string> GetSubPathAndMD5(const std::string& fullCachePath)
{
    const std::size_t start = fullCachePath.size() - Cache::MD5Length;
    return {fullCachePath.substr(0, start), fullCachePath.substr(start)};
}

} // namespace

CacheStreamAssetManager::CacheStreamAssetManager() : m_Files(FileComponent::FindFileManager())
{
    if (!m_Files)
        throw QoException("The disk cache needs an initialised FileComponent.");
}

CacheStreamAssetManager::~CacheStreamAssetManager()
{
    OnQuitGame();
}

void CacheStreamAssetManager::Init()
{
    m_CacheStreamAssetWriter.Start(1);
    m_CacheStreamAssetReader.Start(
        GameConfig::GetPositiveInt("Game.txt", "Cache", "MaxReadCacheCount", DefaultMaxReadCacheCount));
    m_QuitSubscription.End();
    if (BaseComponent* base = GameEntry::GetComponent<BaseComponent>())
        base->QuitGame.Add(m_QuitSubscription, [this](BaseComponent&, NoParamEventArgs&) { OnQuitGame(); });
}

void CacheStreamAssetManager::Update()
{
    for (const CacheResult& result : m_CacheStreamAssetWriter.TakeResults())
        HandleWriteResultData(result);
    for (const CacheResult& result : m_CacheStreamAssetReader.TakeResults())
        HandleReadResultData(result);
}

bool CacheStreamAssetManager::Has(ResourceKind kind, std::string_view assetPath)
{
    if (!IsCacheable(assetPath))
        return false;
    const std::string fullPath = GetFullCachePath(kind, assetPath);
    const auto [subPath, md5] = GetSubPathAndMD5(fullPath);
    if (const auto known = m_SubAssetsMD5.find(subPath); known != m_SubAssetsMD5.end())
        return known->second == md5;
    if (m_DroppedFullPaths.contains(fullPath) || !m_Files->ExistsFile(fullPath))
        return false;
    m_SubAssetsMD5.emplace(subPath, md5);
    return true;
}

void CacheStreamAssetManager::Load(ResourceKind kind, const std::string& assetPath,
                                   const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    const std::string fullPath = GetFullCachePath(kind, assetPath);
    if (const auto pending = m_FullAssetsInCache.find(fullPath); pending != m_FullAssetsInCache.end())
        Call(callbacks.OnSuccess, assetPath, Bytes(pending->second.Data), 0.0F, userData);
    else if (m_CacheRequestInfos.AddResourceRequestCallbackInfo(fullPath, assetPath, callbacks, userData))
        m_CacheStreamAssetReader.Post(CacheStreamAssetReadData(*m_Files, fullPath));
}

void CacheStreamAssetManager::TryCache(ResourceKind kind, std::string_view assetPath, const Bytes& data)
{
    if (!IsCacheable(assetPath))
        return;
    const std::string fullPath = GetFullCachePath(kind, assetPath);
    const auto [subPath, md5] = GetSubPathAndMD5(fullPath);
    if (std::exchange(m_SubAssetsMD5[subPath], md5) == md5)
        return;
    m_DroppedFullPaths.erase(fullPath);
    PendingWrite& pending = m_FullAssetsInCache[fullPath];
    pending.Data = data;
    ++pending.Count;
    m_CacheStreamAssetWriter.Post(CacheStreamAssetWriteData(*m_Files, fullPath, data));
}

void CacheStreamAssetManager::Drop(ResourceKind kind, std::string_view assetPath)
{
    if (IsCacheable(assetPath))
        DropFile(GetFullCachePath(kind, assetPath));
}

void CacheStreamAssetManager::OnQuitGame()
{
    m_CacheStreamAssetReader.Stop();
    m_CacheStreamAssetWriter.Stop();
    // The next run must not find a bad file that the writer finished after it was dropped.
    for (const auto& [fullPath, pending] : std::exchange(m_FullAssetsInCache, {})) {
        if (pending.Count > 1 || m_DroppedFullPaths.contains(fullPath))
            DropFile(fullPath);
    }
}

void CacheStreamAssetManager::HandleWriteResultData(const CacheResult& result)
{
    if (result.IsSuccess())
        Log::Info("[Trunel] {0} Cache Done!", result.FullCachePath);
    else
        Log::Info("[Trunel] {0}", result.ErrorMessage);

    const auto pending = m_FullAssetsInCache.find(result.FullCachePath);
    if (pending == m_FullAssetsInCache.end() || --pending->second.Count > 0)
        return;
    m_FullAssetsInCache.erase(pending);
    if (!result.IsSuccess() || m_DroppedFullPaths.contains(result.FullCachePath))
        DropFile(result.FullCachePath);
}

void CacheStreamAssetManager::HandleReadResultData(const CacheResult& result)
{
    if (result.IsSuccess()) {
        m_CacheRequestInfos.RunResourceRequestSuccessCallbacks(result.FullCachePath, result.Data);
        return;
    }
    Log::Error("[Trunel] Read Cache Error: {0}", result.ErrorMessage);
    DropFile(result.FullCachePath);
    m_CacheRequestInfos.RunResourceRequestFailureCallbacks(result.FullCachePath, *result.ErrorMessage);
}

void CacheStreamAssetManager::DropFile(const std::string& fullCachePath)
{
    const auto [subPath, md5] = GetSubPathAndMD5(fullCachePath);
    if (const auto known = m_SubAssetsMD5.find(subPath); known != m_SubAssetsMD5.end() && known->second == md5)
        m_SubAssetsMD5.erase(known);
    m_DroppedFullPaths.insert(fullCachePath);
    Engine::Guarded([&] { m_Files->DeleteFile(fullCachePath); });
}

} // namespace Trunel
