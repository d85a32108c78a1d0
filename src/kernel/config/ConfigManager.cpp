/*
 * Answers lookups in the packaged configuration files and in the web update document, and steers
 * the loading of the latter. A packaged lookup goes through GetGameConfigData, which parses a file
 * at its first use and then serves it from a cache. The branch, itself such a lookup, picks the
 * session of the update configuration that holds the CDN root and the paths. InitWebUpdateConfig
 * hands these to the web loader, whose answer comes back through OnLoadWebUpdateConfigComplete. A
 * loader must be set before the first call that needs it.
 */
#include "kernel/config/ConfigManager.h"

#include "kernel/log/Log.h"
#include "platform/base/FormatError.h"

namespace Trunel {

void ConfigManager::SetGameConfigLoader(std::unique_ptr<IConfigLoader> loader)
{
    // A null loader changes nothing here: the one set before stays.
    if (!loader)
        return Log::Fatal("Game Config Loader Can't be null!");
    // Files already parsed through an earlier loader stay in the cache and are not read again.
    m_GameConfigLoader = std::move(loader);
}

void ConfigManager::SetUserConfigLoader(std::unique_ptr<IConfigLoader> loader)
{
    if (!loader)
        return Log::Fatal("User Config Loader Can't be null!");
    m_UserConfigLoader = std::move(loader);
}

void ConfigManager::SetWebUpdateConfigLoader(std::unique_ptr<WebUpdateConfigLoader> loader)
{
    if (!loader)
        return Log::Fatal("Web Update Config Loader Can't be null!");
    m_WebUpdateConfigLoader = std::move(loader);
}

NullableString ConfigManager::LoadGameConfig(std::string_view configName, std::optional<std::string_view> sessionName,
                                             std::optional<std::string_view> keyName)
{
    const ConfigData* data = GetGameConfigData(configName);
    // A null name finds nothing, not even a session named "".
    return data && sessionName && keyName ? data->GetSessionKeyValue(*sessionName, *keyName) : std::nullopt;
}

NullableString ConfigManager::LoadLocalUpdateConfig(std::optional<std::string_view> keyName)
{
    // The branch serves as the session name, so on the branch "beta" the key is looked up in
    // [beta]. Letter case counts here, unlike in IsBranch.
    const NullableString branch = GetBranch();
    return branch ? LoadGameConfig(LocalUpdateConfigFileName, *branch, keyName) : std::nullopt;
}

bool ConfigManager::IsBranch(std::string_view word)
{
    // A branch "Beta_Trunk" becomes "beta_trunk" and answers to both "beta" and "trunk". A missing
    // branch becomes an empty text, in which no word is found.
    return Strings::ToLower(GetBranch().value_or("")).find(word) != std::string::npos;
}

void ConfigManager::InitWebUpdateConfig(InitWebConfigCompleteCallback callback)
{
    // This failure reaches the new caller before the method returns, and a caller who is still
    // waiting keeps his place.
    if (!m_WebUpdateConfigLoader) {
        const std::string error = "Web Update Config Loader is null!";
        Log::Error("[Trunel] {0}", error);
        return Call(callback, false, error);
    }
    const NullableString branch = GetWebUpdateBranch();
    // These settings come from the session of the web update branch, which a local file may have
    // changed, and not necessarily from that of GetBranch. A missing setting becomes an empty
    // string.
    const auto setting = [&](std::string_view keyName) {
        return branch ? LoadGameConfig(LocalUpdateConfigFileName, *branch, keyName).value_or("") : "";
    };
    Log::Info("[Trunel] Init Web Update Config Start, Branch is {0}", branch);

    // Both callbacks must be in place before the load starts, as the loader does not even begin a
    // local read without one.
    m_InitWebConfigCompleteCallback = std::move(callback);
    m_WebUpdateConfigLoader->SetCDNRootUrl(setting("MajorCdnKeyRootUrl"));
    m_WebUpdateConfigLoader->SetLoadWebUpdateConfigCompleteCallback(
        std::bind_front(&ConfigManager::OnLoadWebUpdateConfigComplete, this));
    // The local file wins only if it is named and exists; otherwise the download goes ahead. One
    // of the two is started, never both.
    if (const std::string local = setting("LocalWebUpdateIniPath"); WebUpdateConfigLoader::HasLocalConfig(local))
        m_WebUpdateConfigLoader->LoadLocalWebUpdateConfig(local);
    else
        m_WebUpdateConfigLoader->LoadConfig(setting("WebUpdateIniPath"));
}

NullableString ConfigManager::LoadWebUpdateConfig(std::optional<std::string_view> keyName) const
{
    // A null key after a successful load gives null without the warning, which is kept for lookups
    // that come too early.
    if (m_WebUpdateConfigData)
        return keyName ? m_WebUpdateConfigData->GetSessionKeyValue(WebUpdateConfigSessionName, *keyName) : std::nullopt;
    Log::Warning("[Trunel] Web Update Config Has Not Loaded! KeyName: {0}", keyName);
    return std::nullopt;
}

void ConfigManager::SetEditorConfigLoader(std::unique_ptr<IConfigLoader>)
{
    Log::Fatal("[Trunel] SetEditorConfigLoader Can be Use Only in Editor!");
}

NullableString ConfigManager::LoadEditorConfig(std::string_view, std::string_view, std::string_view)
{
    Log::Fatal("[Trunel] LoadEditorConfig Can be Use Only in Editor!");
    return std::nullopt;
}

std::optional<std::vector<std::string>> ConfigManager::LoadEditorConfigSessionValues(std::string_view, std::string_view)
{
    Log::Fatal("[Trunel] LoadEditorConfigSessionValues Can be Use Only in Editor!");
    return std::nullopt;
}

void ConfigManager::SaveEditorConfig(std::string_view, std::string_view, std::string_view, std::string_view)
{
    Log::Fatal("[Trunel] SaveEditorConfig Can be Use Only in Editor!");
}

const ConfigData* ConfigManager::GetGameConfigData(std::string_view configName)
{
    if (configName.empty()) {
        Log::Error("[Trunel] Load Game Config Error: Config Name is null!");
        return nullptr;
    }
    if (const auto cached = m_GameConfigDatas.find(configName); cached != m_GameConfigDatas.end())
        return &cached->second;
    // Nothing is cached on this way out, so the same lookup can succeed once a loader has been
    // set.
    if (!m_GameConfigLoader) {
        Log::Error("[Trunel] Load Game Config Error: Game Config Loader is null!");
        return nullptr;
    }
    // A missing file is kept too, as an empty document, so that it is looked for only once.
    ConfigData data{std::string(configName)};
    // A file that does not parse throws before it reaches the cache, so each later lookup reads it
    // and throws again.
    data.Parse(m_GameConfigLoader->LoadConfig(configName).value_or(""));
    return &m_GameConfigDatas.emplace(configName, std::move(data)).first->second;
}

NullableString ConfigManager::GetWebUpdateBranch()
{
    // The override is found through the packaged branch first. If that is "trunk" and
    // LocalProjectEnv in [trunk] names a file holding "beta", the web settings come from [beta].
    // The file must hold the bare name, since a line break at its end would count as part of it.
    const std::string path = LoadLocalUpdateConfig("LocalProjectEnv").value_or("");
    const NullableString local =
        WebUpdateConfigLoader::HasLocalConfig(path) ? WebUpdateConfigLoader::LoadLocalProjectEnvBranch(path) : "";
    return Strings::IsNullOrEmpty(local) ? GetBranch() : local;
}

void ConfigManager::OnLoadWebUpdateConfigComplete(bool isSuccess, const std::string& configName,
                                                  const NullableString& data, const NullableString& errorMessage)
{
    // A successful load always carries data, so it can be dereferenced. Text that arrived but
    // cannot be adopted turns the success into an error, and the waiting caller is told of a
    // failure.
    const NullableString error = isSuccess ? AdoptWebUpdateConfig(configName, *data) : errorMessage;
    if (error)
        Log::Error("[Trunel] Load Web Update Config Error: {0}", error);
    CallOnce(m_InitWebConfigCompleteCallback, !error, error);
}

NullableString ConfigManager::AdoptWebUpdateConfig(const std::string& configName, std::string_view text)
{
    // Parsing goes into a separate document, which replaces the current one only after both
    // checks, so a bad text leaves the earlier settings readable.
    ConfigData data(configName);
    try {
        data.Parse(text);
    } catch (const FormatError& error) {
        return error.what();
    }
    // Nearly any text parses, a captive portal's page included.
    if (!data.GetSession(WebUpdateConfigSessionName))
        return TextUtil::Format("{0} has no [{1}] session.", configName, WebUpdateConfigSessionName);
    m_WebUpdateConfigData = std::move(data);
    return std::nullopt;
}

} // namespace Trunel
