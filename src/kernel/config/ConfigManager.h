#pragma once

#include "kernel/config/ConfigData.h"
#include "kernel/config/ConfigLoader.h"

#include <memory>

namespace Trunel {

/// Parses each packaged configuration file at its first lookup and keeps it for the run. Main thread only.
class ConfigManager {
public:
    static constexpr std::string_view LocalUpdateConfigFileName = "UpdateConfig.txt";

    void SetGameConfigLoader(std::unique_ptr<IConfigLoader> loader);
    void SetUserConfigLoader(std::unique_ptr<IConfigLoader> loader);

    /// Null when the file, the session or the key is missing. Throws FormatError for a file that does not parse.
    NullableString LoadGameConfig(std::string_view configName, std::string_view sessionName, std::string_view keyName);

    NullableString GetBranch() { return LoadGameConfig("ProjectEnv.txt", "Env", "Branch"); }
    /// A key of the update configuration, in the session named after the branch.
    NullableString LoadLocalUpdateConfig(std::string_view keyName);
    /// Whether the branch holds that lower-case word anywhere, in any letter case.
    bool IsBranch(std::string_view word);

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

    std::unique_ptr<IConfigLoader> m_GameConfigLoader;
    std::unique_ptr<IConfigLoader> m_UserConfigLoader;
    StringMap<ConfigData> m_GameConfigDatas;
};

} // namespace Trunel
