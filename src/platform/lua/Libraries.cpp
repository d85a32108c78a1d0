#include "platform/lua/Libraries.h"

#include "platform/engine/core/Console.h"
#include "platform/lua/Boundary.h"
#include "platform/lua/Stack.h"

#include <lua.hpp>

#include <algorithm>

namespace Trunel::Lua {
namespace {

constexpr std::string_view Restrictions = R"(
    local searcher = ...
    package.searchers = { package.searchers[1], searcher }
    package.path, package.cpath = "", ""
    package.loadlib, os.exit, os.setlocale = nil

    for name in pairs(debug) do
        if name ~= "traceback" and name ~= "getinfo" then debug[name] = nil end
    end

    local loadfile, assert = loadfile, assert
    function dofile(path) return assert(loadfile(path))() end
)";

/// Runs `load` or `loadfile` with the mode "t". The original runs in this function's frame, since `debug.getinfo` would
/// find it in one of its own.
int LoadTextOnly(lua_State* lua)
{
    const auto modeIndex = static_cast<int>(lua_tointeger(lua, lua_upvalueindex(2)));
    lua_settop(lua, std::max(lua_gettop(lua), modeIndex));
    lua_pushliteral(lua, "t");
    lua_replace(lua, modeIndex);
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

void RestrictToText(lua_State* lua, const char* name, int modeIndex)
{
    lua_getglobal(lua, name);
    lua_pushinteger(lua, modeIndex);
    lua_pushcclosure(lua, LoadTextOnly, 2);
    lua_setglobal(lua, name);
}

int PrintToConsole(lua_State* lua)
{
    const auto print = [&] {
        std::string line;
        for (int index = 1; index <= lua_gettop(lua); ++index) {
            luaL_tolstring(lua, index, nullptr);
            line.append(index > 1 ? "\t" : "").append(Stack::ReadString(lua, -1));
            lua_pop(lua, 1);
        }
        Engine::Console::Info(line);
        return 0;
    };
    return AtBoundary(lua, print);
}

} // namespace

void OpenLibraries(lua_State* lua, int (*searcher)(lua_State*))
{
    luaL_openlibs(lua);
    RestrictToText(lua, "load", 3);
    RestrictToText(lua, "loadfile", 2);
    lua_register(lua, "print", PrintToConsole);
    luaL_loadbuffer(lua, Restrictions.data(), Restrictions.size(), "=libraries");
    lua_pushcfunction(lua, searcher);
    lua_call(lua, 1, 0);
}

} // namespace Trunel::Lua
