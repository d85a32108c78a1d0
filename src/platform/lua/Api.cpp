/*
 * Finds or makes the entry for a C++ type or a full name. Entries live in a deque that only grows
 * at its end, so the pointers in the type map stay valid.
 */
#include "platform/lua/Api.h"

#include <algorithm>

namespace Trunel::Lua {

ClassInfo& Api::Declare(const std::type_info& type)
{
    ClassInfo*& entry = m_ClassByType[&type];
    if (!entry)
        entry = &m_Classes.emplace_back(ClassInfo{.Type = &type});
    return *entry;
}

ClassInfo& Api::Declare(std::string_view fullName)
{
    const auto found = std::ranges::find(m_Classes, fullName, &ClassInfo::FullName);
    // The new entry has no name yet. Until the caller sets `FullName`, a second search for that
    // name would miss it.
    return found != m_Classes.end() ? *found : m_Classes.emplace_back();
}

const ClassInfo* Api::Find(const std::type_info& type) const
{
    const auto found = m_ClassByType.find(&type);
    return found == m_ClassByType.end() ? nullptr : found->second;
}

} // namespace Trunel::Lua
