#pragma once

#include <lua.hpp>

#include <exception>
#include <string>

namespace Trunel::Lua {

/// What a boundary raises for an exception. A message of the binder's own gets the calling script's file and line in
/// front; one that an earlier boundary raised, on an error that has come back out of Lua, is raised as it stands.
struct ErrorText {
    std::string Message;
    bool IsPlaced = false;
};

/// What a script is told of an exception. Running out of memory reads as Lua says it, and a path that the system
/// names is quoted as any text that a script gave: it may be a long one.
std::string DescribeException(const std::exception& error);

/// Leaves only the message on the stack.
inline void PushErrorMessage(lua_State* lua, const ErrorText& text)
{
    lua_settop(lua, 0);
    if (text.IsPlaced)
        lua_pushliteral(lua, "");
    else
        luaL_where(lua, 1);
    lua_pushlstring(lua, text.Message.data(), text.Message.size());
    lua_concat(lua, 2);
}

/// Runs the C++ side of a function that scripts call, and turns what it throws into a Lua error; `pcall` would catch
/// the exception too, but lose its message. `describe` gives the ErrorText for a std::exception.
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
    return AtBoundary(lua, body, [](const std::exception& error) { return ErrorText{DescribeException(error)}; });
}

} // namespace Trunel::Lua
