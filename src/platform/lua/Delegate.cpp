#include "platform/lua/Delegate.h"

namespace Trunel::Lua {

bool ConvertFunction::Matches(lua_State* lua, int index)
{
    return Stack::IsNil(lua, index) || Stack::IsFunction(lua, index);
}

Reference ConvertFunction::ReadFunction(lua_State* lua, int index)
{
    if (!Matches(lua, index))
        Stack::ThrowExpected(lua, index, "function");
    return {lua, index};
}

} // namespace Trunel::Lua
