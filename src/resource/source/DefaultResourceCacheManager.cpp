#include "resource/source/DefaultResourceCacheManager.h"

#include "resource/LogError.h"

#include <array>

namespace Trunel {

void DefaultResourceCacheManager::InitResourceCache(InitResourceCacheCompleteCallback callback)
{
    m_AreSourcesStarted = false;
    m_LocalStreamAssetManager.InitLocalStreamAssetList(
        [this, callback = std::move(callback)](bool isSuccess, const NullableString& errorMessage) {
            // The list loads even when a step below has thrown, but no request could be served then.
            if (isSuccess && !m_AreSourcesStarted)
                Call(callback, false, "The download sources could not be started.");
            else
                Call(callback, isSuccess, errorMessage);
        });
    m_RemoteStreamAssetManager.Init();
    m_CacheStreamAssetManager.Init();
    m_AreSourcesStarted = true;
}

void DefaultResourceCacheManager::Request(ResourceKind kind, const std::string& assetPath,
                                          const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    if (!m_Tasks[kind].AddResourceRequestCallbackInfo(assetPath, assetPath, callbacks, userData))
        return;
    if (IsPackaged(kind, assetPath))
        m_LocalStreamAssetManager.LoadLocalStreamAsset(assetPath, AnswerTask(Source::Local, kind, assetPath), {});
    else if (m_CacheStreamAssetManager.Has(kind, assetPath))
        m_CacheStreamAssetManager.Load(kind, assetPath, AnswerTask(Source::Cache, kind, assetPath), {});
    else
        m_RemoteStreamAssetManager.Load(kind, assetPath, AnswerTask(Source::Remote, kind, assetPath), {});
}

void DefaultResourceCacheManager::Reject(ResourceKind kind, const std::string& assetPath)
{
    if (!IsPackaged(kind, assetPath))
        m_CacheStreamAssetManager.Drop(kind, assetPath);
}

bool DefaultResourceCacheManager::IsPackaged(ResourceKind kind, const std::string& assetPath) const
{
    return kind == ResourceKind::StreamAsset && m_LocalStreamAssetManager.HasAsset(assetPath);
}

ResourceRequestCallbacks DefaultResourceCacheManager::AnswerTask(Source source, ResourceKind kind,
                                                                 const std::string& assetPath)
{
    // Two paths may lead to one URL or file, and the second is then told the first.
    const auto mismatch = [source, assetPath](std::string_view outcome, const std::string& answeredPath) {
        constexpr std::array sourceNames{"Local", "Cache", "Remote"};
        return LogError("{0} Stream Asset Load Success {1}: Different Load Asset Path, Source: {2}, Current: {3}",
                        sourceNames[static_cast<std::size_t>(source)], outcome, assetPath, answeredPath);
    };
    const auto onSuccess = [=, this](const std::string& answeredPath, const Bytes& result, float, const UserData&) {
        if (answeredPath != assetPath) {
            m_Tasks[kind].RunResourceRequestFailureCallbacks(assetPath, mismatch("Error", answeredPath));
            return;
        }
        if (source == Source::Remote)
            m_CacheStreamAssetManager.TryCache(kind, assetPath, result);
        m_Tasks[kind].RunResourceRequestSuccessCallbacks(assetPath, result);
    };
    const auto onFailure = [=, this](const std::string& answeredPath, const std::string& errorMessage,
                                     const UserData&) {
        m_Tasks[kind].RunResourceRequestFailureCallbacks(
            assetPath, answeredPath == assetPath ? errorMessage : mismatch("Failure", answeredPath));
    };
    return {onSuccess, onFailure};
}

} // namespace Trunel
