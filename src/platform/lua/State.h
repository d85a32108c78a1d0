#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/TracedError.h"
#include "platform/lua/Api.h"
#include "platform/lua/ChunkCipher.h"
#include "platform/lua/Reference.h"

#include <functional>
#include <stdexcept>

namespace Trunel::Lua {

/// A Lua error on the C++ side. The message has the script's file and line; the traceback went to the exception
/// handlers, and stays out of the message that a boundary passes back into Lua. A handler may give it the traceback
/// as its trace, for the crash report of an error that nobody handles.
class LuaException : public TracedError {
public:
    using TracedError::TracedError;

    /// For the error value that a failed call left.
    static LuaException From(const Value& error);
};

/// Gives the chunk of a module, or nothing. It may rewrite the name, which becomes that of the chunk.
using ModuleLoader = std::function<std::optional<Bytes>(std::string& name)>;
/// Gets the error's text, or null for `error(nil)`, and where the script was: "stack traceback:\n\t...", or nothing
/// for an error outside a call, such as a syntax error.
using CustomLuaExceptionHandler = std::function<void(const Value& error, std::string_view traceback)>;

/// A Lua state with the standard libraries, less the few functions with which a script could crash the process.
/// It closes when its last owner lets go; a running call is an owner. Main thread only.
class State : public std::enable_shared_from_this<State> {
    struct Private {};

public:
    static std::shared_ptr<State> Create() { return std::make_shared<State>(Private{}); }
    explicit State(Private);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The state that a thread belongs to.
    static State& Of(lua_State* lua);
    lua_State* GetMainThread() const { return m_Lua; }
    bool IsClosing() const { return m_IsClosing; }

    /// Creates the API's modules as global tables. Once per state.
    void Install(Api api);
    const Api& GetApi() const { return m_Api; }

    Table GetGlobals() const;
    /// The function that runs the text. A syntax error is handled like the error of a call.
    Reference Compile(std::string_view text, std::string_view chunkName = "chunk");
    void DoString(std::string_view text, std::string_view chunkName = "chunk");

    /// `require` knows the built-in modules and asks these loaders, in order. It never looks for files.
    void AddLoader(ModuleLoader loader) { m_Loaders.push_back(std::move(loader)); }
    void AddBuiltInModule(const char* name, int (*open)(lua_State*));
    /// For what a built-in module needs for as long as scripts can call it.
    void KeepUntilClosed(std::shared_ptr<void> object) { m_Kept.push_back(std::move(object)); }

    /// Whether the loaders' chunks are encrypted. The settings are ChunkCipher's, and are fixed by the first chunk.
    void SetIsLuaEncrypt(bool isLuaEncrypt) { m_IsLuaEncrypt = isLuaEncrypt; }
    void scriptE_setsecrectkey(std::string secrectKey) { m_SecrectKey = std::move(secrectKey); }
    void scriptE_setloopnum(int loopNum) { m_LoopNum = loopNum; }
    void scriptE_setpagesize(int pageSize) { m_PageSize = pageSize; }

    void AddLuaExceptionHandler(CustomLuaExceptionHandler handler)
    {
        m_ExceptionHandlers.push_back(std::move(handler));
    }
    /// Calls the handlers in order, and tells whether there were any.
    bool HandleCustomLuaException(const Value& error, std::string_view traceback = {});

    /// A full collection of Lua's garbage.
    void Collect();
    /// Lets go of the C++ objects whose Lua values have been collected. Also happens whenever the outermost call
    /// returns, rather than in the collector, where a destructor would run in the middle of anything.
    void ReleaseCollected();
    void ReleaseLater(std::shared_ptr<void> object) { m_Collected.push_back(std::move(object)); }

private:
    friend class Call;

    static int SearchLoaders(lua_State* lua);
    int PushModuleChunk(lua_State* lua, std::string name);
    int scriptL_loadencryptbuffer(lua_State* lua, ByteSpan chunk, const std::string& name);
    void Fail(const Value& error, std::string_view traceback = {});

    lua_State* m_Lua;
    bool m_IsClosing = false;
    int m_CallDepth = 0;
    std::uintptr_t m_OutermostFrame = 0;
    /// Of the error that a call has just caught.
    std::string m_Traceback;
    Api m_Api;
    std::vector<ModuleLoader> m_Loaders;
    std::vector<CustomLuaExceptionHandler> m_ExceptionHandlers;
    std::vector<std::shared_ptr<void>> m_Collected;
    std::vector<std::shared_ptr<void>> m_Kept;

    bool m_IsLuaEncrypt = false;
    std::string m_SecrectKey;
    int m_LoopNum = 0;
    int m_PageSize = 0;
    std::optional<ChunkCipher> m_Cipher;
};

} // namespace Trunel::Lua
