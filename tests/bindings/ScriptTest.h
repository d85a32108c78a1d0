#pragma once

#include "platform/lua/Delegate.h"
#include "platform/lua/State.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {

/// A Lua state with the whole scripting API, on the engine of any fixture. A script error that the test does not take
/// fails it, also one inside a callback, so scripts can check things with `assert` and with
///
///     expect(actual, expected)     -- tables by content, floats to 1e-4
///     expectError(text, f, ...)    -- f(...) raises an error that holds the text
///     expectShortError(text, f, ...) -- the same, in under 8 KB, quoting a long value by its head and length
class Script {
public:
    Script();
    ~Script();

    /// Throws Lua::LuaException for an error.
    void Run(std::string_view text) { m_State->DoString(text, "test"); }

    template <class T>
    T Eval(std::string_view expression)
    {
        return Lua::Delegate<T()>(m_State->Compile("return " + std::string(expression), "test"))();
    }

    template <class T>
    void SetGlobal(std::string_view name, T&& value)
    {
        m_State->GetGlobals().Set(name, std::forward<T>(value));
    }

    /// The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
    Lua::State& GetState() { return *m_State; }

private:
    std::vector<std::string> m_Errors;
    std::shared_ptr<Lua::State> m_State;
};

/// For another engine fixture, derive from it and then from Script, so that the state closes first.
class ScriptTest : public ::testing::Test, public TestEngine, public Script {
public:
    using Script::Run;
};

} // namespace Trunel::Testing
