#include "platform/lua/Call.h"

#include "platform/lua/Stack.h"
#include "platform/lua/State.h"

#include <lua.hpp>

namespace Trunel::Lua {
namespace {

constexpr int CallSlots = 32;
/// Lua bounds the nesting within each coroutine, but calls that pass through C++ start its count afresh.
constexpr std::uintptr_t MaxNativeStackBytes = 1 << 20;

} // namespace

/// The message handler: the error as text, with the traceback kept apart. Were it part of the message, an error that
/// passes back out through the binder and on into the next call would carry every traceback on its way.
int Call::KeepTraceback(lua_State* lua)
{
    if (lua_isnil(lua, 1))
        return 1;
    luaL_tolstring(lua, 1, nullptr);
    luaL_traceback(lua, lua, nullptr, 1);
    try {
        State::Of(lua).m_Traceback = Stack::ReadString(lua, -1);
    } catch (const std::bad_alloc&) { // NOLINT(bugprone-empty-catch)
        // The error goes on without its traceback.
    }
    lua_pop(lua, 1);
    return 1;
}

Call::Call(const Reference& function) : m_State(function.GetState())
{
    if (!m_State)
        return;
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (m_State->m_CallDepth == 0)
        m_State->m_OutermostFrame = here;
    if (here + MaxNativeStackBytes < m_State->m_OutermostFrame || !lua_checkstack(m_State->GetMainThread(), CallSlots))
        throw LuaException("stack overflow: calls into Lua are nested too deeply");

    ++m_State->m_CallDepth;
    m_Lua = m_State->GetMainThread();
    m_Top = lua_gettop(m_Lua);
    lua_pushcfunction(m_Lua, KeepTraceback);
    function.Push(m_Lua);
}

Call::Call(int (*function)(lua_State*), const Reference& value) : Call(value)
{
    if (!m_Lua)
        return;
    lua_pushcfunction(m_Lua, function);
    lua_insert(m_Lua, -2);
}

Call::~Call()
{
    if (!m_Lua)
        return;
    lua_settop(m_Lua, m_Top);
    if (--m_State->m_CallDepth == 0)
        m_State->ReleaseCollected();
}

bool Call::Run(int resultCount)
{
    const int handler = m_Top + 1;
    if (lua_pcall(m_Lua, lua_gettop(m_Lua) - handler - 1, resultCount, handler) == LUA_OK)
        return true;
    const Value error = Stack::ReadValue(m_Lua, -1);
    const std::string traceback = std::exchange(m_State->m_Traceback, {});
    lua_settop(m_Lua, m_Top);
    m_State->Fail(error, traceback);
    return false;
}

int Call::GetField(lua_State* lua)
{
    lua_settop(lua, 2);
    lua_gettable(lua, 1);
    return 1;
}

int Call::SetField(lua_State* lua)
{
    lua_settop(lua, 3);
    lua_settable(lua, 1);
    return 0;
}

} // namespace Trunel::Lua
