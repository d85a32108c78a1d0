/*
 * Turns INI-style text into sessions of ordered key and value pairs, answers lookups in them and
 * writes them back as text. ConfigData::Parse cuts a document into sessions and lets a
 * ConfigSessionData read each body. The sessions lie in a map for lookup, and a list of names
 * beside it holds their order, so whatever adds to one must add to the other. A repeat throws
 * while parsing, whereas the setters overwrite.
 */
#include "kernel/config/ConfigData.h"

#include "kernel/util/TextUtil.h"
#include "platform/base/FormatError.h"

#include <algorithm>

namespace Trunel {
std::string ConfigText::RepeatedKey(std::string_view key, std::string_view sessionName)
{
    return TextUtil::Format("The key \"{0}\" is repeated in [{1}].", key, sessionName);
}

std::string ConfigText::RepeatedSession(std::string_view sessionName)
{
    return TextUtil::Format("The session [{0}] is repeated.", sessionName);
}

void ConfigSessionData::Parse(std::string_view data)
{
    // A stored pair uses up at least one '=', so the count is an upper bound: "a=1" and "b=2=3" on
    // two lines count three and store two.
    m_KeyDatas.Reserve(GetEntries().size() + std::ranges::count(data, '='));
    ConfigText::ForEachKey(data, [this](std::string_view key, std::string_view value) {
        const auto [stored, isNew] = m_KeyDatas.FindOrAdd(key);
        if (!isNew)
            throw FormatError(ConfigText::RepeatedKey(key, m_SessionName));
        stored = value;
    });
}

void ConfigSessionData::SetValue(std::string_view key, std::string_view val)
{
    m_KeyDatas[key] = val;
}

NullableString ConfigSessionData::GetValue(std::string_view key) const
{
    const std::string* value = m_KeyDatas.Find(key);
    // Null means only that the key is missing. A line "x=" stores an empty value, which comes back
    // as an empty string.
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
    ConfigText::ForEachSession(data, [this](std::string_view name, std::string_view body) {
        // The session is filled before it goes into the map, so a repeated key throws away the
        // half-read session and leaves the document without it.
        ConfigSessionData session{std::string(name)};
        session.Parse(body);
        // The emplace keeps the session that is already there, and the name is listed only after
        // it has succeeded, so no name is listed twice.
        if (!m_SessionDatas.emplace(name, std::move(session)).second)
            throw FormatError(ConfigText::RepeatedSession(name));
        m_SessionNames.emplace_back(name);
    });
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
    // The first name is the map's key and the second goes to the constructor of a session that is
    // not there yet. A new session must be listed as well, or ToString would leave it out.
    const auto [session, isNew] = m_SessionDatas.try_emplace(name, name);
    if (isNew)
        m_SessionNames.push_back(name);
    session->second.SetValue(keyName, keyValue);
}

std::string ConfigData::ToString() const
{
    std::string text;
    // The list gives the order and the map the content. Sessions A and B come out as "[A]", its
    // pairs, an empty line, "[B]" and its pairs.
    for (const std::string& name : m_SessionNames)
        text += (text.empty() ? "" : "\n\n") + m_SessionDatas.at(name).ToString();
    return text;
}

} // namespace Trunel
