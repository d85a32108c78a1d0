#pragma once

#include "platform/lua/Api.h"

namespace Trunel::Lua {

/// Makes the modules, class tables and metatables of an API, which must outlive them. Adds the class of events to it.
/// Throws std::logic_error for a class that was extended, or named as a base, but never bound.
void CreateClassTables(lua_State* lua, Api& api);

} // namespace Trunel::Lua
