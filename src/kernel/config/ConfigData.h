#pragma once

#include "platform/base/OrderedStringMap.h"
#include "platform/base/Strings.h"

namespace Trunel {

/// The syntax of the INI-style documents, for readers that take their lines straight into a structure of their own.
namespace ConfigText {

/// Takes the text before the first `delimiter` off `rest`, and all of it when there is none.
inline std::string_view TakeUpTo(std::string_view& rest, std::string_view delimiter)
{
    const std::string_view taken = rest.substr(0, rest.find(delimiter));
    rest.remove_prefix(taken.size());
    return taken;
}

inline bool Skip(std::string_view& rest, char expected)
{
    const bool isThere = rest.starts_with(expected);
    rest.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

/// Calls `take(name, body)` for each session of a document, in order. The rest of a header's line is ignored, and a
/// body ends at a line that begins with a bracket.
template <class Take>
void ForEachSession(std::string_view data, Take&& take)
{
    for (TakeUpTo(data, "["); Skip(data, '['); TakeUpTo(data, "[")) {
        const std::string_view name = TakeUpTo(data, "]");
        if (data.empty())
            return;
        TakeUpTo(data, "\n");
        take(name, TakeUpTo(data, "\n["));
    }
}

/// Calls `take(key, value)`, both trimmed, for each "key = value" line of a session's body, and skips the other lines.
template <class Take>
void ForEachKey(std::string_view body, Take&& take)
{
    for (; !body.empty(); Skip(body, '\n')) {
        std::string_view line = TakeUpTo(body, "\n");
        const std::string_view key = Strings::Trim(TakeUpTo(line, "="));
        if (Skip(line, '=') && !key.empty())
            take(key, Strings::Trim(line));
    }
}

std::string RepeatedKey(std::string_view key, std::string_view sessionName);
std::string RepeatedSession(std::string_view sessionName);

} // namespace ConfigText

/// The keys and values of one session, in the order in which the keys were first added.
class ConfigSessionData {
public:
    using Entry = OrderedStringMap<std::string>::Entry;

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
