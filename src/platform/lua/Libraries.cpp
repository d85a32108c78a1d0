#include "platform/lua/Libraries.h"

#include "platform/engine/core/Console.h"
#include "platform/lua/Boundary.h"
#include "platform/lua/Stack.h"

#include <lua.hpp>

namespace Trunel::Lua {
namespace {

constexpr std::string_view Restrictions = R"(
    local print, searcher = ...
    _G.print = print

    package.searchers = { package.searchers[1], searcher }
    package.path, package.cpath = "", ""
    package.loadlib, os.exit, os.setlocale = nil

    for name in pairs(debug) do
        if name ~= "traceback" and name ~= "getinfo" then debug[name] = nil end
    end

    local load, loadfile, assert = load, loadfile, assert
    function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end
    function _G.loadfile(path, _, ...) return loadfile(path, "t", ...) end
    function _G.dofile(path) return assert(loadfile(path, "t"))() end
)";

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
    return AtBoundary(lua, print, [](const std::exception& error) { return std::string_view(error.what()); });
}

} // namespace

void OpenLibraries(lua_State* lua, int (*searcher)(lua_State*))
{
    luaL_openlibs(lua);
    luaL_loadbuffer(lua, Restrictions.data(), Restrictions.size(), "=libraries");
    lua_pushcfunction(lua, PrintToConsole);
    lua_pushcfunction(lua, searcher);
    lua_call(lua, 2, 0);
}

} // namespace Trunel::Lua
