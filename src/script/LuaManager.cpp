/*
 * Owns the Lua state and drives the game's main script through it. Init has the loader prepare its
 * pack and then builds the state; InitLuaMain requires the main module, binds the functions of its
 * table and calls the script's own Init. Only then is m_HasInitLuaMain set, and until it is,
 * Update and the quit, background and foreground handlers do nothing. Errors that reach the
 * state's handler are logged, reported to the script and thrown on as LuaException. A repeated
 * Init replaces the state, after which InitLuaMain has to run again.
 */
#include "script/LuaManager.h"

#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "platform/base/ScopeExit.h"
#include "script/EditorLuaLoader.h"
#include "script/ExtraLuaDLL.h"
#include "script/LuaEncryption.h"

namespace Trunel {
namespace {

/// "scripts/main.lua" is the module "scripts.main".
std::string ToModuleName(std::string_view path)
{
    const std::string name = Strings::Replace(path, '/', '.');
    const std::size_t extension = name.rfind(".lua");
    // For "scripts/main.lua" the extension is found at 12, which leaves "scripts.main". Without an
    // extension rfind gives npos and substr keeps the whole name. A bare ".lua" is kept too, as
    // cutting it would leave no name.
    return extension == 0 ? name : name.substr(0, extension);
}

/// Nil for an entry of another kind too, and for one that a strict table refuses to look up.
template <class T>
T FindEntry(const Lua::Table& table, std::string_view name)
{
    try {
        return table.Get<T>(name);
    } catch (const std::exception&) {
        return T();
    }
}

void InitLuaMacro(Lua::State& state)
{
    state.GetGlobals().Set("ENGINE_ANDROID", 1);
}

void InitLuaEncrypt(Lua::State& state)
{
    if (!LuaEncryption::IsOn())
        return;
    Log::Info("[Trunel] Use Lua Encrypt!");
    LuaEncryption::Configure(state);
}

} // namespace

void LuaManager::Init(InitLuaCompleteCallback complete, InitLuaProgressCallback progress)
{
    // Keeps the manager alive to the end of this call, in case the completion runs within it and
    // drops the last other reference.
    const auto self = shared_from_this();
    if (m_LuaLoader)
        RegisterGameStateEvents();
    // This holds a bare pointer to the manager, which is why it is bound to m_Lifetime before it
    // is handed out.
    auto onLoaded = std::bind_front(&LuaManager::OnInitLuaLoaderComplete, this, std::move(complete));
    InitPackLoader("Lua", m_LuaLoader.get(), m_Lifetime.Bind(std::move(onLoaded)), std::move(progress));
}

void LuaManager::RegisterGameStateEvents()
{
    auto* base = GameEntry::GetComponent<BaseComponent>();
    // The flag is set only when there is a base component, so a later Init can still register.
    // Once it is set, further calls add no second set of handlers.
    if (!base || std::exchange(m_HasRegisteredEvents, true))
        return;
    base->QuitGame.Add(m_Lifetime, std::bind_front(&LuaManager::OnQuitGame, this));
    base->BeforeEnterBackground.Add(m_Lifetime, std::bind_front(&LuaManager::OnBeforeEnterBackground, this));
    base->AfterEnterForeground.Add(m_Lifetime, std::bind_front(&LuaManager::OnAfterEnterForeground, this));
}

void LuaManager::OnInitLuaLoaderComplete(const InitLuaCompleteCallback& complete, bool isSuccess,
                                         const NullableString& errorMessage)
{
    if (!isSuccess)
        return Call(complete, false, errorMessage);

    // The callback may be a function of the state that is about to be replaced.
    const std::shared_ptr<Lua::State> previous = m_LuaEnv;
    try {
        InitLuaEnv();
    } catch (const std::exception& error) {
        Log::Error("[Trunel] {0}", error.what());
        return Call(complete, false, error.what());
    }
    // Called outside the try block, so an exception from the callback is not taken for a failed
    // start and does not lead to a second call.
    Call(complete, true, std::nullopt);
}

void LuaManager::InitLuaEnv()
{
    // Built in a local and stored in m_LuaEnv only when complete. If a step throws, the former
    // state, its bound functions and m_HasInitLuaMain stay as they were.
    const std::shared_ptr<Lua::State> state = Lua::State::Create();
    if (m_CreateApi)
        state->Install(m_CreateApi());
    state->AddBuiltInModule("protobuf.c", ExtraLuaDLL::LoadProtobuf);
    state->AddLoader([loader = m_LuaLoader](std::string& name) { return loader->LoadLuaFile(name); });
    // The manager owns the state, so a shared pointer here would form a cycle and neither would be
    // freed. If the manager has gone, the error is still thrown, without being logged or reported.
    state->AddLuaExceptionHandler([manager = weak_from_this()](const Value& err, std::string_view traceback) {
        if (const auto self = manager.lock())
            self->OnLuaException(err, traceback);
        throw LuaException::From(err);
    });
    InitLuaMacro(*state);
    InitLuaEncrypt(*state);

    m_LuaEnv = state;
    // The bound functions belong to the former state. Clearing them and the flag stops the ticks
    // until InitLuaMain has bound the new ones.
    m_GameMain = {};
    m_HasInitLuaMain = false;
}

void LuaManager::InitLuaMain()
{
    Log::Info("[Trunel] Init Lua Main! ");
    if (!m_LuaEnv)
        return Log::Error("[Trunel] Lua Manager Init Lua Main Error: Lua Env is null!");
    // Only these four names are required; the quit, error, background and foreground names may be
    // empty.
    if (m_LuaMain.Path.empty() || m_LuaMain.Table.empty() || m_LuaMain.InitFunc.empty() || m_LuaMain.TickFunc.empty())
        return Log::Error("[Trunel] Lua Manager Init Lua Main Error: Main Info has null!");

    const auto self = shared_from_this();
    // Each step needs the one before it, and the first failure ends the chain. The flag comes
    // last, so no tick can reach the script before its Init has returned.
    if (RequireMain() && BindGameMain() && CallInit())
        m_HasInitLuaMain = true;
}

bool LuaManager::RequireMain()
{
    try {
        m_LuaEnv->DoString(TextUtil::Format("require \"{0}\"", ToModuleName(m_LuaMain.Path)));
        return true;
    } catch (const LuaException& error) {
        Log::Error("[Trunel] Require Main Error, {0}", Describe(error));
        return false;
    }
}

bool LuaManager::BindGameMain()
{
    const Lua::Table table = FindGameMainTable();
    if (!table) {
        Log::Error("[Trunel] Can't Find Game Main Lua Table: {0}", m_LuaMain.Table);
        return false;
    }
    // Bound once, so that a tick needs no lookup by name. A script that later replaces one of
    // these functions in its table is still called through the old one.
    m_GameMain = {
        table,
        FindEntry<LuaFuncTableDoubleDoubleReturnVoid>(table, m_LuaMain.TickFunc),
        FindEntry<LuaFuncTableStringReturnVoid>(table, m_LuaMain.ErrorFunc),
        FindEntry<LuaFuncTableLongReturnVoid>(table, m_LuaMain.BeforeEnterBackgroundFunc),
        FindEntry<LuaFuncTableLongDictionaryReturnVoid>(table, m_LuaMain.AfterEnterForegroundFunc),
    };
    return true;
}

bool LuaManager::CallInit()
{
    try {
        FindEntry<LuaFuncTableReturnVoid>(m_GameMain.Table, m_LuaMain.InitFunc)(m_GameMain.Table);
        return true;
    } catch (const LuaException& error) {
        const std::string path = TextUtil::Format("{0}.{1}", m_LuaMain.Table, m_LuaMain.InitFunc);
        Log::Error("[Trunel] Init Main Func {0} Error, {1}", path, Describe(error));
        return false;
    }
}

Lua::Table LuaManager::FindGameMainTable() const
{
    return FindEntry<Lua::Table>(m_LuaEnv->GetGlobals(), m_LuaMain.Table);
}

void LuaManager::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_HasInitLuaMain)
        m_GameMain.Tick(m_GameMain.Table, elapseSeconds, realElapseSeconds);
}

void LuaManager::FullGC()
{
    // The local pointer keeps the state alive through all three steps, even if m_LuaEnv is
    // replaced or released meanwhile.
    const std::shared_ptr<Lua::State> state = m_LuaEnv;
    if (!state)
        return;
    state->Collect();
    state->ReleaseCollected();
    // For the handlers and user data that those objects held.
    state->Collect();
}

NullableString LuaManager::GetEditorLuaRootPath() const
{
    // The cast gives null for another kind of loader and for no loader at all, so both end as a
    // null path.
    const auto* loader = dynamic_cast<const EditorLuaLoader*>(m_LuaLoader.get());
    return loader && !loader->GetLuaRootPath().empty() ? NullableString(loader->GetLuaRootPath()) : std::nullopt;
}

void LuaManager::OnQuitGame(BaseComponent&, NoParamEventArgs&)
{
    if (!m_HasInitLuaMain)
        return;
    const auto self = shared_from_this();
    // Unlike the bound functions, this one is looked up when it is needed, so a replacement made
    // while the game ran is the one that gets called.
    FindEntry<LuaFuncTableReturnVoid>(FindGameMainTable(), m_LuaMain.QuitFunc)(m_GameMain.Table);
}

void LuaManager::OnBeforeEnterBackground(BaseComponent&, BeforeEnterBackgroundEventArgs& e)
{
    if (m_HasInitLuaMain)
        m_GameMain.BeforeEnterBackground(m_GameMain.Table, e.CurTimeStamp);
}

void LuaManager::OnAfterEnterForeground(BaseComponent&, AfterEnterForegroundEventArgs& e)
{
    if (m_HasInitLuaMain)
        m_GameMain.AfterEnterForeground(m_GameMain.Table, e.CurTimeStamp, e.ShowInfo);
}

void LuaManager::OnLuaException(const Value& err, std::string_view traceback)
{
    const std::string message = LuaException::From(err).what();
    // The traceback is for the log and the reports; the error goes on with it beside its message, not in it.
    const std::string report = traceback.empty() ? message : TextUtil::Format("{0}\n{1}", message, traceback);
    Log::Error(report);
    // An error inside ReportError enters this method again. The flag lets that inner call log and
    // throw but not report, which would otherwise recurse without end. ScopeExit clears the flag
    // however the block is left, so the next error is reported again.
    if (!m_IsReportingError) {
        m_IsReportingError = true;
        const ScopeExit done([this] { m_IsReportingError = false; });
        try {
            m_GameMain.ReportError(m_GameMain.Table, report);
        } catch (const LuaException&) { // NOLINT(bugprone-empty-catch)
            // An error inside ReportError has come through here and is logged. The caller gets the first one.
        }
    }
    throw LuaException(message, std::string(traceback));
}

} // namespace Trunel
