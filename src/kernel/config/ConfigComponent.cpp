#include "kernel/config/ConfigComponent.h"

#include "kernel/core/GameEntry.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

void ConfigComponent::InitComponent()
{
    if (m_ConfigManager)
        return;
    InitConfigManager();
    m_ConfigManager->SetGameConfigLoader(std::make_unique<GameConfigLoader>(m_GameConfigPath));
    m_ConfigManager->SetUserConfigLoader(std::make_unique<UserConfigLoader>());
    m_ConfigManager->SetWebUpdateConfigLoader(std::make_unique<WebUpdateConfigLoader>());
}

void ConfigComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("GameConfigPath", m_GameConfigPath);
}

NullableString ConfigComponent::LoadGameConfig(const NullableString& configName, const NullableString& sessionName,
                                               const NullableString& keyName)
{
    if (!m_ConfigManager)
        return std::nullopt;
    return m_ConfigManager->LoadGameConfig(configName.value_or(""), sessionName, keyName);
}

NullableString ConfigComponent::LoadLocalUpdateConfig(const NullableString& keyName)
{
    return m_ConfigManager ? m_ConfigManager->LoadLocalUpdateConfig(keyName) : std::nullopt;
}

NullableString ConfigComponent::GetBranch()
{
    return m_ConfigManager ? m_ConfigManager->GetBranch() : std::nullopt;
}

void ConfigComponent::InitWebUpdateConfig(InitWebConfigCompleteCallback callback)
{
    // A manager without loaders tells the caller so.
    ConfigManager uninitialised;
    (m_ConfigManager ? *m_ConfigManager : uninitialised).InitWebUpdateConfig(std::move(callback));
}

NullableString ConfigComponent::LoadWebUpdateConfig(const NullableString& keyName)
{
    return m_ConfigManager ? m_ConfigManager->LoadWebUpdateConfig(keyName) : std::nullopt;
}

NullableString GameConfig::GetText(std::string_view configName, std::string_view sessionName, std::string_view keyName)
{
    auto* config = GameEntry::GetComponent<ConfigComponent>();
    return config ? config->LoadGameConfig(NullableString(configName), NullableString(sessionName),
                                           NullableString(keyName))
                  : std::nullopt;
}

int GameConfig::GetInt(std::string_view configName, std::string_view sessionName, std::string_view keyName,
                       int fallback)
{
    const NullableString text = GetText(configName, sessionName, keyName);
    return Strings::IsNullOrEmpty(text) ? fallback : Strings::ParseInt(*text);
}

int GameConfig::GetPositiveInt(std::string_view configName, std::string_view sessionName, std::string_view keyName,
                               int fallback)
{
    const int value = GetInt(configName, sessionName, keyName, fallback);
    return value > 0 ? value : fallback;
}

} // namespace Trunel
