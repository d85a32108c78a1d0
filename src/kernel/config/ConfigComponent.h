#pragma once

#include "kernel/config/ConfigManager.h"
#include "kernel/core/QoComponentBase.h"

namespace Trunel {

/// Answers for the configuration files, the build branch and the versions. Every lookup is null before InitComponent.
class ConfigComponent : public QoComponentBase {
public:
    ConfigComponent() : QoComponentBase(30) {}

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    // Scripts may pass nil for any name: it finds nothing, and a null file name is logged like an empty one.
    NullableString LoadGameConfig(const NullableString& configName, const NullableString& sessionName,
                                  const NullableString& keyName);
    NullableString LoadLocalUpdateConfig(const NullableString& keyName);

    NullableString GetCDNKeyRootUrl() { return LoadLocalUpdateConfig("MajorCdnKeyRootUrl"); }
    NullableString GetProgramVersion() { return LoadLocalUpdateConfig("ProgramVersion"); }
    NullableString GetPatchVersion() { return LoadLocalUpdateConfig("PatchVersion"); }

    NullableString GetBranch();
    // A branch may pass more than one of these.
    bool IsTrunk() { return m_ConfigManager && m_ConfigManager->IsBranch("trunk"); }
    bool IsBeta() { return m_ConfigManager && m_ConfigManager->IsBranch("beta"); }
    bool IsStable() { return m_ConfigManager && m_ConfigManager->IsBranch("stable"); }

    /// Loads the web update configuration, from its local override or else from the CDN.
    void InitWebUpdateConfig(InitWebConfigCompleteCallback callback);
    NullableString LoadWebUpdateConfig(const NullableString& keyName);
    NullableString GetWebPatchVersion() { return LoadWebUpdateConfig("PatchVersion"); }

protected:
    virtual void InitConfigManager() { m_ConfigManager = std::make_unique<ConfigManager>(); }

    std::unique_ptr<ConfigManager> m_ConfigManager;

private:
    std::string m_GameConfigPath = "Assets/Resources/Config/";
};

/// How the runtime reads its own settings. Without a configuration component, every key is missing.
namespace GameConfig {

NullableString GetText(std::string_view configName, std::string_view sessionName, std::string_view keyName);
/// `fallback` for a missing or empty value. Throws FormatError for one that is not a decimal integer.
int GetInt(std::string_view configName, std::string_view sessionName, std::string_view keyName, int fallback);
/// The same, and `fallback` for a value of 0 or less too.
int GetPositiveInt(std::string_view configName, std::string_view sessionName, std::string_view keyName, int fallback);

} // namespace GameConfig
} // namespace Trunel
