#pragma once

#include "platform/lua/Api.h"

/// The Lua functions through which scripts reach the members of an Api.
namespace Trunel::Lua::Dispatch {

/// Pushes the function for a method, a static function or a constructor (as the `__call` of its class table).
void PushFunction(lua_State* lua, const MemberInfo& member);

/// `__index` and `__newindex` of instances and class tables. Their upvalue is a table of members by name, in which a
/// property is the light userdata of its MemberInfo.
int Index(lua_State* lua);
int NewIndex(lua_State* lua);

} // namespace Trunel::Lua::Dispatch
