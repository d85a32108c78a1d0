#pragma once

#include "platform/lua/Reference.h"

namespace Trunel::Lua {

/// One protected call from C++ into Lua. It keeps the state open, and leaves the stack as it found it. Calls run on
/// the state's main thread, since the coroutine that handed a function over may have ended.
class Call {
public:
    /// Pushes the function; the arguments follow it.
    explicit Call(const Reference& function);
    /// Calls a C function, with the value as its first argument.
    Call(int (*function)(lua_State*), const Reference& value);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    /// False when the reference was nil, or its state has closed.
    explicit operator bool() const { return m_Lua != nullptr; }
    lua_State* GetStack() const { return m_Lua; }

    /// A Lua error goes to the state's exception handlers, or is thrown as a LuaException when there are none.
    /// Returns false when the handlers took an error and threw nothing.
    bool Run(int resultCount);

    /// `table[key]` and `table[key] = value`, as functions.
    static int GetField(lua_State* lua);
    static int SetField(lua_State* lua);

private:
    static int KeepTraceback(lua_State* lua);

    std::shared_ptr<State> m_State;
    lua_State* m_Lua = nullptr;
    int m_Top = 0;
};

} // namespace Trunel::Lua
