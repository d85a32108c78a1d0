/*
 * Looks up component types by name in one table for the whole program, which Add fills.
 */
#include "platform/engine/scene/ComponentTypes.h"

#include "platform/base/FormatError.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

StringMap<const Type*> s_ComponentTypes;

} // namespace

const Type& ComponentTypes::Get(std::string_view name)
{
    const auto found = s_ComponentTypes.find(name);
    if (found == s_ComponentTypes.end())
        throw FormatError(fmt::format("There is no component type \"{}\".", name));
    return *found->second;
}

void ComponentTypes::Add(const Type& type)
{
    // Holds just the address, so the type must outlive the table.
    s_ComponentTypes.emplace(type.GetName(), &type);
}

} // namespace Trunel::Engine
