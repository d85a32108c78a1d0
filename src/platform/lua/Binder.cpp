/*
 * Turns the binder's calls into `ClassInfo` and `MemberInfo` entries. Members go through
 * `Declare`, which finds or makes the entry by name, so a name bound again extends the same
 * member.
 */
#include "platform/lua/Binder.h"

#include <fmt/format.h>

namespace Trunel::Lua {

void MemberList::AddOverload(MemberKind kind, const char* name, const Callable& callable, Defaults defaults)
{
    MemberInfo& member = Declare(kind, name);
    if (defaults.size() > callable.Type->Parameters.size())
        throw std::logic_error(fmt::format("{} has more defaults than parameters.", member.FullName));
    member.Overloads.push_back({callable, defaults});
}

void MemberList::AddProperty(MemberKind kind, const char* name, const Callable& getter, const Callable& setter)
{
    MemberInfo& member = Declare(kind, name);
    if (getter.Type)
        member.Overloads = {{getter}};
    if (setter.Type)
        member.Setter = {setter};
}

void MemberList::AddConstant(const char* name, Value value)
{
    Declare(MemberKind::Constant, name).Constant = std::move(value);
}

MemberInfo& MemberList::Declare(MemberKind kind, const char* name)
{
    const auto found = std::ranges::find(m_Info->Members, name, &MemberInfo::Name);
    if (found == m_Info->Members.end()) {
        // Constructors all come with an empty name, so they share one member and become its
        // overloads. Errors then show the class's name alone, without a trailing dot.
        const std::string fullName = kind == MemberKind::Constructor ? m_Name : fmt::format("{}.{}", m_Name, name);
        return m_Info->Members.emplace_back(MemberInfo{kind, name, fullName});
    }
    if (found->Kind != kind)
        throw std::logic_error(fmt::format("{} is bound as two kinds of member.", found->FullName));
    return *found;
}

ClassBinder<void> Module::Static(const char* name)
{
    return {Name(m_Api->Declare(fmt::format("{}.{}", m_Name, name)), name), name};
}

ClassInfo& Module::Name(ClassInfo& info, const char* name) const
{
    // Only the first name becomes `FullName`; a twin just adds a place to find the class. For
    // `Static`, this is the name by which a later call finds the entry again.
    if (info.Names.empty())
        info.FullName = fmt::format("{}.{}", m_Name, name);
    info.Names.emplace_back(m_Name, name);
    return info;
}

void Module::Derive(ClassInfo& info, const std::type_info& base) const
{
    // This may make the base's entry before the base is bound, which is why classes can be bound
    // in any order.
    ClassInfo& baseInfo = m_Api->Declare(base);
    info.Base = &baseInfo;
    baseInfo.Derived.push_back(&info);
}

} // namespace Trunel::Lua
