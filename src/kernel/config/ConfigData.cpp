#include "kernel/config/ConfigData.h"

#include "kernel/util/TextUtil.h"
#include "platform/base/FormatError.h"

#include <algorithm>

namespace Trunel {
namespace {

/// Takes the text before the first `delimiter` off `rest`, and all of it when there is none.
std::string_view TakeUpTo(std::string_view& rest, std::string_view delimiter)
{
    const std::string_view taken = rest.substr(0, rest.find(delimiter));
    rest.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& rest, char expected)
{
    const bool isThere = rest.starts_with(expected);
    rest.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

} // namespace

void ConfigSessionData::Parse(std::string_view data)
{
    m_KeyDatas.Reserve(GetEntries().size() + std::ranges::count(data, '='));
    for (; !data.empty(); Skip(data, '\n')) {
        std::string_view line = TakeUpTo(data, "\n");
        const std::string_view key = Strings::Trim(TakeUpTo(line, "="));
        if (!Skip(line, '=') || key.empty())
            continue;
        const auto [value, isNew] = m_KeyDatas.FindOrAdd(key);
        if (!isNew)
            throw FormatError(TextUtil::Format("The key \"{0}\" is repeated in [{1}].", key, m_SessionName));
        value = Strings::Trim(line);
    }
}

void ConfigSessionData::SetValue(std::string_view key, std::string_view val)
{
    m_KeyDatas[key] = val;
}

NullableString ConfigSessionData::GetValue(std::string_view key) const
{
    const std::string* value = m_KeyDatas.Find(key);
    return value ? NullableString(*value) : std::nullopt;
}

std::vector<std::string> ConfigSessionData::GetKeys() const
{
    std::vector<std::string> keys(GetEntries().size());
    std::ranges::transform(GetEntries(), keys.begin(), &Entry::first);
    return keys;
}

std::vector<std::string> ConfigSessionData::GetValues() const
{
    std::vector<std::string> values(GetEntries().size());
    std::ranges::transform(GetEntries(), values.begin(), &Entry::second);
    return values;
}

std::string ConfigSessionData::ToString() const
{
    std::string text = TextUtil::Format("[{0}]", m_SessionName);
    for (const auto& [key, value] : GetEntries())
        text += TextUtil::Format("\n{0}={1}", key, value);
    return text;
}

void ConfigData::Parse(std::string_view data)
{
    for (TakeUpTo(data, "["); Skip(data, '['); TakeUpTo(data, "[")) {
        const std::string name(TakeUpTo(data, "]"));
        if (data.empty())
            return;
        // The rest of the header's line is ignored, and the body ends at a line that begins with a bracket.
        TakeUpTo(data, "\n");
        ConfigSessionData session(name);
        session.Parse(TakeUpTo(data, "\n["));
        if (!m_SessionDatas.emplace(name, std::move(session)).second)
            throw FormatError(TextUtil::Format("The session [{0}] is repeated.", name));
        m_SessionNames.push_back(name);
    }
}

const ConfigSessionData* ConfigData::GetSession(std::string_view sessionName) const
{
    const auto found = m_SessionDatas.find(sessionName);
    return found == m_SessionDatas.end() ? nullptr : &found->second;
}

NullableString ConfigData::GetSessionKeyValue(std::string_view sessionName, std::string_view keyName) const
{
    const ConfigSessionData* session = GetSession(sessionName);
    return session ? session->GetValue(keyName) : std::nullopt;
}

std::optional<std::vector<std::string>> ConfigData::GetSessionKeys(std::string_view sessionName) const
{
    const ConfigSessionData* session = GetSession(sessionName);
    return session ? std::optional(session->GetKeys()) : std::nullopt;
}

std::optional<std::vector<std::string>> ConfigData::GetSessionValues(std::string_view sessionName) const
{
    const ConfigSessionData* session = GetSession(sessionName);
    return session ? std::optional(session->GetValues()) : std::nullopt;
}

void ConfigData::SetSessionKeyValue(std::string_view sessionName, std::string_view keyName, std::string_view keyValue)
{
    const std::string name(sessionName);
    const auto [session, isNew] = m_SessionDatas.try_emplace(name, name);
    if (isNew)
        m_SessionNames.push_back(name);
    session->second.SetValue(keyName, keyValue);
}

std::string ConfigData::ToString() const
{
    std::string text;
    for (const std::string& name : m_SessionNames)
        text += (text.empty() ? "" : "\n\n") + m_SessionDatas.at(name).ToString();
    return text;
}

} // namespace Trunel
