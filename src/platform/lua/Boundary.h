#pragma once

#include <lua.hpp>

#include <exception>

namespace Trunel::Lua {

/// Runs the C++ side of a function that scripts call, and turns what it throws into a Lua error; `pcall` would catch
/// the exception too, but lose its message. `describe` gives the message for a std::exception.
template <class Body, class Describe>
int AtBoundary(lua_State* lua, Body body, Describe describe)
{
    try {
        return body();
    } catch (const std::exception& error) {
        const auto message = describe(error);
        lua_settop(lua, 0);
        luaL_where(lua, 1);
        lua_pushlstring(lua, message.data(), message.size());
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

} // namespace Trunel::Lua
