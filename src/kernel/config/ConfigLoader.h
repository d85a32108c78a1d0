#pragma once

#include "platform/base/Strings.h"

namespace Trunel {

/// A source of configuration text.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    /// Null when there is no such configuration.
    virtual NullableString LoadConfig(std::string_view configName) = 0;
    virtual void SaveConfig(std::string_view configName, std::string_view data) = 0;
};

/// The read-only files packed with the app. A platform's own variant comes before the common file.
class GameConfigLoader final : public IConfigLoader {
public:
    explicit GameConfigLoader(std::string_view gameConfigPath);

    NullableString LoadConfig(std::string_view configName) override;
    void SaveConfig(std::string_view configName, std::string_view data) override;

private:
    std::string m_GameConfigPath;
};

/// The place for per-user configuration, of which there is none.
class UserConfigLoader final : public IConfigLoader {
public:
    NullableString LoadConfig(std::string_view) override { return std::nullopt; }
    void SaveConfig(std::string_view, std::string_view) override {}
};

/// The files of a project's asset folder, for editing tools.
class EditorConfigLoader final : public IConfigLoader {
public:
    static constexpr std::string_view RootConfigPath = "/Resources/Config/";
    static constexpr std::string_view EditorConfigPath = "/Resources/Config/Editor/";

    void SetPlatform(std::string platform) { m_Platform = std::move(platform); }
    std::string GetConfigPath(std::string_view configName) const;

    NullableString LoadConfig(std::string_view configName) override;
    void SaveConfig(std::string_view configName, std::string_view data) override;

private:
    std::string m_Platform;
};

} // namespace Trunel
