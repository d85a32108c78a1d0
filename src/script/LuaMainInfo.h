#pragma once

#include <string>

namespace Trunel {

/// The main script, its global table, and the names of that table's functions.
struct LuaMainInfo {
    std::string Path = "main.lua";
    std::string Table = "GameMain";
    std::string InitFunc = "Init";
    std::string TickFunc = "Tick";
    std::string QuitFunc = "QuitGame";
    std::string ErrorFunc = "ReportError";
    std::string BeforeEnterBackgroundFunc = "OnBeforeEnterBackground";
    std::string AfterEnterForegroundFunc = "OnAfterEnterForeground";
};

} // namespace Trunel
