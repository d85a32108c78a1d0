#pragma once

#include <memory>
#include <string_view>

struct lua_State;

namespace Trunel::Lua {

class State;

/// Keeps any Lua value alive; copies share it. It may outlive the coroutine it came from, and reads as nil once its
/// state has closed. Main thread only.
class Reference {
public:
    Reference() = default;
    /// Refers to the value at that place of the stack.
    Reference(lua_State* lua, int index);

    /// False for nil.
    explicit operator bool() const;
    /// Null for nil.
    std::shared_ptr<State> GetState() const;
    /// The same for every reference to one table, function or object.
    const void* GetIdentity() const;
    /// Pushes nil on the stack of another state.
    void Push(lua_State* lua) const;

private:
    struct Slot;
    std::shared_ptr<const Slot> m_Slot;
};

/// A reference to a table, or nil.
class Table : public Reference {
public:
    using Reference::Reference;

    // These act as `table[key]` does in a script, metamethods and their errors included. Defined in Delegate.h.
    template <class T>
    T Get(std::string_view key) const;
    template <class T>
    void Set(std::string_view key, T&& value) const;
};

} // namespace Trunel::Lua
