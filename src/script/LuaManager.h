#pragma once

#include "kernel/core/BaseComponent.h"
#include "platform/lua/State.h"
#include "script/ILuaLoader.h"
#include "script/LuaComponent.h"
#include "script/LuaDelegates.h"

namespace Trunel {

using Lua::LuaException;

/// Owns the Lua state and drives the main script's table. An error that reaches it from Lua is logged, passed to the
/// table's ReportError, and thrown to whoever made the call.
///
/// A script can have its component drop the manager, so the manager holds on to itself while it works.
class LuaManager : public std::enable_shared_from_this<LuaManager> {
public:
    LuaManager(LuaMainInfo main, LuaApiFactory createApi) : m_LuaMain(std::move(main)), m_CreateApi(createApi) {}

    void SetLuaLoader(std::shared_ptr<ILuaLoader> loader) { m_LuaLoader = std::move(loader); }

    /// Has the loader fetch the scripts, then creates the state. It may be tried again after a failure; after a
    /// success, the new state takes the place of the old.
    void Init(InitLuaCompleteCallback complete, InitLuaProgressCallback progress);
    /// Runs the main script and its Init. A failure is logged, and nothing is ticked.
    void InitLuaMain();
    bool HasInitLuaMain() const { return m_HasInitLuaMain; }
    void Update(float elapseSeconds, float realElapseSeconds);

    /// Also frees the C++ objects that only Lua's garbage held.
    void FullGC();
    /// Null until Init has succeeded.
    const std::shared_ptr<Lua::State>& GetLuaEnv() const { return m_LuaEnv; }
    /// Null unless the loader is the editing mode's, and has a folder.
    NullableString GetEditorLuaRootPath() const;

private:
    /// What is bound once the main script has run. Any of the functions may be nil.
    struct GameMain {
        Lua::Table Table;
        LuaFuncTableDoubleDoubleReturnVoid Tick;
        LuaFuncTableStringReturnVoid ReportError;
        LuaFuncTableLongReturnVoid BeforeEnterBackground;
        LuaFuncTableLongDictionaryReturnVoid AfterEnterForeground;
    };

    void RegisterGameStateEvents();
    void OnInitLuaLoaderComplete(const InitLuaCompleteCallback& complete, bool isSuccess,
                                 const NullableString& errorMessage);
    void InitLuaEnv();

    bool RequireMain();
    bool BindGameMain();
    bool CallInit();
    Lua::Table FindGameMainTable() const;

    void OnQuitGame(BaseComponent&, NoParamEventArgs&);
    void OnBeforeEnterBackground(BaseComponent&, BeforeEnterBackgroundEventArgs& e);
    void OnAfterEnterForeground(BaseComponent&, AfterEnterForegroundEventArgs& e);
    [[noreturn]] void OnLuaException(const Value& err, std::string_view traceback);

    LuaMainInfo m_LuaMain;
    LuaApiFactory m_CreateApi;
    std::shared_ptr<ILuaLoader> m_LuaLoader;
    std::shared_ptr<Lua::State> m_LuaEnv;
    GameMain m_GameMain;
    bool m_HasInitLuaMain = false;
    bool m_HasRegisteredEvents = false;
    bool m_IsReportingError = false;
    Lifetime m_Lifetime;
};

} // namespace Trunel
