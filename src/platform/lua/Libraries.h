#pragma once

struct lua_State;

namespace Trunel::Lua {

/// Opens the standard libraries, without what can crash the process: native libraries, compiled chunks, `os.exit`,
/// `os.setlocale`, and all of `debug` but `traceback` and `getinfo`. `print` goes to the console, and `require` asks
/// only `package.preload` and `searcher`.
void OpenLibraries(lua_State* lua, int (*searcher)(lua_State*));

} // namespace Trunel::Lua
