#include "kernel/config/ConfigManager.h"

#include "kernel/log/Log.h"

namespace Trunel {

void ConfigManager::SetGameConfigLoader(std::unique_ptr<IConfigLoader> loader)
{
    if (!loader)
        return Log::Fatal("Game Config Loader Can't be null!");
    m_GameConfigLoader = std::move(loader);
}

void ConfigManager::SetUserConfigLoader(std::unique_ptr<IConfigLoader> loader)
{
    if (!loader)
        return Log::Fatal("User Config Loader Can't be null!");
    m_UserConfigLoader = std::move(loader);
}

NullableString ConfigManager::LoadGameConfig(std::string_view configName, std::string_view sessionName,
                                             std::string_view keyName)
{
    const ConfigData* data = GetGameConfigData(configName);
    return data ? data->GetSessionKeyValue(sessionName, keyName) : std::nullopt;
}

NullableString ConfigManager::LoadLocalUpdateConfig(std::string_view keyName)
{
    const NullableString branch = GetBranch();
    return branch ? LoadGameConfig(LocalUpdateConfigFileName, *branch, keyName) : std::nullopt;
}

bool ConfigManager::IsBranch(std::string_view word)
{
    return Strings::ToLower(GetBranch().value_or("")).find(word) != std::string::npos;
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
    if (!m_GameConfigLoader) {
        Log::Error("[Trunel] Load Game Config Error: Game Config Loader is null!");
        return nullptr;
    }
    // A missing file is kept too, as an empty document, so that it is looked for only once.
    ConfigData data{std::string(configName)};
    data.Parse(m_GameConfigLoader->LoadConfig(configName).value_or(""));
    return &m_GameConfigDatas.emplace(configName, std::move(data)).first->second;
}

} // namespace Trunel
