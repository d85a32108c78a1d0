#include "platform/lua/State.h"

#include "platform/base/FormatError.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "platform/lua/Boundary.h"
#include "platform/lua/Call.h"
#include "platform/lua/ClassTables.h"
#include "platform/lua/Libraries.h"
#include "platform/lua/Objects.h"
#include "platform/lua/Stack.h"

#include <fmt/format.h>
#include <lua.hpp>

namespace Trunel::Lua {
namespace {

/// Text only: Lua does not verify compiled chunks, and a damaged one can crash it.
int LoadText(lua_State* lua, std::string_view text, const std::string& chunkName)
{
    return luaL_loadbufferx(lua, text.data(), text.size(), chunkName.c_str(), "t");
}

int LoadModule(lua_State* lua, ByteSpan script, const std::string& name)
{
    return LoadText(lua, Strings::WithoutByteOrderMark(AsText(script)), "@" + name);
}

} // namespace

LuaException LuaException::From(const Value& error)
{
    return LuaException(error.IsNull() ? "Unknown Lua Error" : error.ToString());
}

State::State(Private) : m_Lua(luaL_newstate())
{
    if (!m_Lua)
        throw std::bad_alloc();
    // Every coroutine starts with a copy of this space.
    *static_cast<State**>(lua_getextraspace(m_Lua)) = this;
    OpenLibraries(m_Lua, SearchLoaders);
    Objects::Open(m_Lua);
}

State::~State()
{
    m_IsClosing = true;
    lua_close(m_Lua);
}

State& State::Of(lua_State* lua)
{
    return **static_cast<State**>(lua_getextraspace(lua));
}

void State::Install(Api api)
{
    if (!m_Api.GetClasses().empty())
        throw std::logic_error("The Lua state already has its API.");
    m_Api = std::move(api);
    CreateClassTables(m_Lua, m_Api);
}

Table State::GetGlobals() const
{
    lua_pushglobaltable(m_Lua);
    const ScopeExit pop([&] { lua_pop(m_Lua, 1); });
    return {m_Lua, -1};
}

Reference State::Compile(std::string_view text, std::string_view chunkName)
{
    const Call scope(GetGlobals());
    if (LoadText(m_Lua, text, fmt::format("={}", chunkName)) == LUA_OK)
        return {m_Lua, -1};
    Fail(Stack::ReadValue(m_Lua, -1));
    return {};
}

void State::DoString(std::string_view text, std::string_view chunkName)
{
    if (Call call(Compile(text, chunkName)); call)
        call.Run(0);
}

void State::AddBuiltInModule(const char* name, int (*open)(lua_State*))
{
    luaL_getsubtable(m_Lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    lua_pushcfunction(m_Lua, open);
    lua_setfield(m_Lua, -2, name);
    lua_pop(m_Lua, 1);
}

bool State::HandleCustomLuaException(const Value& error, std::string_view traceback)
{
    const std::vector<CustomLuaExceptionHandler> handlers = m_ExceptionHandlers;
    for (const CustomLuaExceptionHandler& handler : handlers)
        handler(error, traceback);
    return !handlers.empty();
}

void State::Collect()
{
    lua_gc(m_Lua, LUA_GCCOLLECT);
}

void State::ReleaseCollected()
{
    // One at a time, since a destructor may call into Lua and so come back here.
    while (!m_Collected.empty()) {
        const std::shared_ptr<void> object = std::move(m_Collected.back());
        m_Collected.pop_back();
    }
}

int State::SearchLoaders(lua_State* lua)
{
    return AtBoundary(lua, [&] { return Of(lua).PushModuleChunk(lua, std::string(Stack::ReadString(lua, 1))); });
}

int State::PushModuleChunk(lua_State* lua, std::string name)
{
    for (std::size_t i = 0; i < m_Loaders.size() && !m_IsClosing; ++i) {
        const std::optional<Bytes> chunk = m_Loaders[i](name);
        if (!chunk)
            continue;
        if ((m_IsLuaEncrypt ? scriptL_loadencryptbuffer(lua, *chunk, name) : LoadModule(lua, *chunk, name)) != LUA_OK)
            throw LuaException(fmt::format("error loading module '{}': {}", name, Stack::ToText(lua, -1)));
        return 1;
    }
    Stack::PushString(lua, fmt::format("no script '{}'", name));
    return 1;
}

int State::scriptL_loadencryptbuffer(lua_State* lua, ByteSpan chunk, const std::string& name)
{
    if (!m_Cipher)
        m_Cipher.emplace(m_SecrectKey, m_LoopNum, m_PageSize);
    try {
        return LoadModule(lua, m_Cipher->Decrypt(name, chunk), name);
    } catch (const FormatError& error) {
        Stack::PushString(lua, error.what());
        return LUA_ERRSYNTAX;
    }
}

void State::Fail(const Value& error, std::string_view traceback)
{
    if (!HandleCustomLuaException(error, traceback))
        throw LuaException::From(error);
}

} // namespace Trunel::Lua
