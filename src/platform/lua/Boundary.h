#pragma once

#include <lua.hpp>

#include <exception>
#include <string_view>

namespace Trunel::Lua {

/// Leaves only the message on the stack, behind the file and line of the calling script.
inline void PushErrorMessage(lua_State* lua, std::string_view message)
{
    lua_settop(lua, 0);
    luaL_where(lua, 1);
    lua_pushlstring(lua, message.data(), message.size());
    lua_concat(lua, 2);
}

/// Runs the C++ side of a function that scripts call, and turns what it throws into a Lua error; `pcall` would catch
/// the exception too, but lose its message. `describe` gives the message for a std::exception.
template <class Body, class Describe>
int AtBoundary(lua_State* lua, Body body, Describe describe)
{
    try {
        return body();
    } catch (const std::exception& error) {
        PushErrorMessage(lua, describe(error));
    } catch (const void*) {
        // A Lua error, which travels as a pointer.
        throw;
    } catch (...) {
        PushErrorMessage(lua, describe(std::bad_exception()));
    }
    return lua_error(lua);
}

template <class Body>
int AtBoundary(lua_State* lua, Body body)
{
    return AtBoundary(lua, body, [](const std::exception& error) { return error.what(); });
}

} // namespace Trunel::Lua
