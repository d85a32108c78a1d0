#pragma once

#include "kernel/config/ConfigData.h"
#include "kernel/config/WebUpdateConfigLoader.h"
#include "kernel/core/Callbacks.h"

#include <memory>

namespace Trunel {

using InitWebConfigCompleteCallback = CompleteCallback;

/// Parses each packaged configuration file at its first lookup and keeps it for the run. Main thread only.
class ConfigManager {
public:
    static constexpr std::string_view LocalUpdateConfigFileName = "UpdateConfig.txt";
    static constexpr std::string_view WebUpdateConfigSessionName = "Config";

    void SetGameConfigLoader(std::unique_ptr<IConfigLoader> loader);
    void SetUserConfigLoader(std::unique_ptr<IConfigLoader> loader);
    void SetWebUpdateConfigLoader(std::unique_ptr<WebUpdateConfigLoader> loader);

    /// Null when the file, the session or the key is missing or null. Throws FormatError for a file that does not
    /// parse.
    NullableString LoadGameConfig(std::string_view configName, std::optional<std::string_view> sessionName,
                                  std::optional<std::string_view> keyName);

    NullableString GetBranch() { return LoadGameConfig("ProjectEnv.txt", "Env", "Branch"); }
    /// A key of the update configuration, in the session named after the branch.
    NullableString LoadLocalUpdateConfig(std::optional<std::string_view> keyName);
    /// Whether the branch holds that lower-case word anywhere, in any letter case.
    bool IsBranch(std::string_view word);

    /// Takes the place of a caller who is still waiting. After a failure the earlier document stays.
    void InitWebUpdateConfig(InitWebConfigCompleteCallback callback);
    /// Null when the key is missing, and, with a warning, before the first successful load.
    NullableString LoadWebUpdateConfig(std::optional<std::string_view> keyName) const;

    // The editing tools' operations. On a device each is a fatal log.
    void SetEditorConfigLoader(std::unique_ptr<IConfigLoader> loader);
    NullableString LoadEditorConfig(std::string_view configName, std::string_view sessionName,
                                    std::string_view keyName);
    std::optional<std::vector<std::string>> LoadEditorConfigSessionValues(std::string_view configName,
                                                                          std::string_view sessionName);
    void SaveEditorConfig(std::string_view configName, std::string_view sessionName, std::string_view keyName,
                          std::string_view value);

private:
    const ConfigData* GetGameConfigData(std::string_view configName);
    NullableString GetWebUpdateBranch();
    void OnLoadWebUpdateConfigComplete(bool isSuccess, const std::string& configName, const NullableString& data,
                                       const NullableString& errorMessage);
    /// Returns the error, if there is one.
    NullableString AdoptWebUpdateConfig(const std::string& configName, std::string_view text);

    std::unique_ptr<IConfigLoader> m_GameConfigLoader;
    std::unique_ptr<IConfigLoader> m_UserConfigLoader;
    StringMap<ConfigData> m_GameConfigDatas;

    std::unique_ptr<WebUpdateConfigLoader> m_WebUpdateConfigLoader;
    std::optional<ConfigData> m_WebUpdateConfigData;
    InitWebConfigCompleteCallback m_InitWebConfigCompleteCallback;
};

} // namespace Trunel
