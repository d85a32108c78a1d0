#pragma once

#include "platform/base/OrderedStringMap.h"
#include "platform/base/Strings.h"

namespace Trunel {

/// The keys and values of one session, in the order in which the keys were first added.
class ConfigSessionData {
public:
    using Entry = std::pair<std::string, std::string>;

    explicit ConfigSessionData(std::string sessionName) : m_SessionName(std::move(sessionName)) {}

    const std::string& GetSessionName() const { return m_SessionName; }
    const std::deque<Entry>& GetEntries() const { return m_KeyDatas.GetEntries(); }

    /// Adds every "key = value" line and skips the rest. Throws FormatError for a key that is already there.
    void Parse(std::string_view data);
    void SetValue(std::string_view key, std::string_view val);
    NullableString GetValue(std::string_view key) const;
    std::vector<std::string> GetKeys() const;
    std::vector<std::string> GetValues() const;
    std::string ToString() const;

private:
    std::string m_SessionName;
    OrderedStringMap<std::string> m_KeyDatas;
};

/// The INI-style document behind the configuration files, the manifest and the stream-asset list. Names are
/// case-sensitive, and there is no comment syntax.
class ConfigData {
public:
    explicit ConfigData(std::string configPath) : m_ConfigPath(std::move(configPath)) {}

    const std::string& GetConfigPath() const { return m_ConfigPath; }

    /// Throws FormatError at a repeated session or key; the sessions before it stay.
    void Parse(std::string_view data);

    /// Null when there is no such session.
    const ConfigSessionData* GetSession(std::string_view sessionName) const;
    NullableString GetSessionKeyValue(std::string_view sessionName, std::string_view keyName) const;
    std::optional<std::vector<std::string>> GetSessionKeys(std::string_view sessionName) const;
    std::optional<std::vector<std::string>> GetSessionValues(std::string_view sessionName) const;
    void SetSessionKeyValue(std::string_view sessionName, std::string_view keyName, std::string_view keyValue);

    std::string ToString() const;

private:
    std::string m_ConfigPath;
    StringMap<ConfigSessionData> m_SessionDatas;
    std::vector<std::string> m_SessionNames;
};

} // namespace Trunel
