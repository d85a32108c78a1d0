#include "resource/source/LocalStreamAssetManager.h"

#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "net/NetComponent.h"
#include "platform/base/FormatError.h"
#include "platform/engine/core/Tasks.h"
#include "resource/serialize/SerializeComponent.h"

namespace Trunel {
namespace {

/// Null, after a log, when it is not a list.
std::optional<LocalStreamAssetData> DoParseAllStreamAssetList(const std::optional<Bytes>& content)
{
    LocalStreamAssetData list;
    try {
        if (content && list.Parse(content->Text()))
            return list;
    } catch (const FormatError& error) {
        Log::Error("[Trunel] Parse Local StreamAsset Error: {0}", error.what());
    }
    return std::nullopt;
}

} // namespace

void LocalStreamAssetManager::InitLocalStreamAssetList(const InitLocalStreamAssetListCompleteCallback& callback)
{
    Log::Info("[Trunel] Start Load Local Stream Asset List File.");
    const auto onSuccess = [this, callback](const std::string&, const Bytes& result, float duration, const UserData&) {
        Log::Info("[Trunel] Load Local Stream Asset List File Done. Duration: {0}", duration);
        ParseAllStreamAssetList(result, callback);
    };
    const auto onFailure = [callback](const std::string&, const std::string& errorMessage, const UserData&) {
        Log::Info("[Trunel] LocalStreamAssetManager Load Local Stream Asset List File Error: {0}", errorMessage);
        Call(callback, false, errorMessage);
    };
    GameEntry::RequireComponent<NetComponent>().RequestResource(
        GetStreamingAssetUrl(LocalStreamAssetData::StreamAssetListName),
        {m_Lifetime.Bind(onSuccess), m_Lifetime.Bind(onFailure)});
}

void LocalStreamAssetManager::LoadLocalStreamAsset(const std::string& assetPath,
                                                   const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    m_Reads.Request(GetStreamingAssetUrl(assetPath), assetPath, callbacks, userData);
}

void LocalStreamAssetManager::ParseAllStreamAssetList(const Bytes& container,
                                                      const InitLocalStreamAssetListCompleteCallback& callback)
{
    Log::Info("[Trunel] Start Parse All Local Stream Asset List, Size: {0}", container.size());
    const auto deserialize = GameEntry::RequireComponent<SerializeComponent>().GetDeserializeFunction();
    Engine::Tasks::Run([deserialize, container] { return DoParseAllStreamAssetList(deserialize(container)); },
                       m_Lifetime.Bind([this, callback](auto& result) { OnParsed(result.Take(), callback); }));
}

void LocalStreamAssetManager::OnParsed(std::optional<LocalStreamAssetData> list,
                                       const InitLocalStreamAssetListCompleteCallback& callback)
{
    if (!list) {
        const std::string message = "Parse All Local Stream Asset List Error";
        m_LocalStreamAssetData.Clear();
        Log::Info("[Trunel] {0}", message);
        Call(callback, false, message);
        return;
    }
    m_LocalStreamAssetData = std::move(*list);
    Log::Info("[Trunel] Parse All Local Stream Asset List Done, All Local Stream Asset Count: {0}",
              m_LocalStreamAssetData.GetCount());
    Call(callback, true, std::nullopt);
}

} // namespace Trunel
