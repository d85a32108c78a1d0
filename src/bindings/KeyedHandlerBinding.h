#pragma once

#include "map/KeyedHandler.h"
#include "platform/lua/Binder.h"

namespace Trunel {

/// A function, known by the same identity as when it is given to the event's own Add.
template <class... Args>
struct Lua::Convert<KeyedHandler<Event<Args...>>> : ConvertFunction {
    static KeyedHandler<Event<Args...>> Read(lua_State* lua, int index)
    {
        const Reference function = ReadFunction(lua, index);
        return {Convert<std::function<void(Args...)>>::Read(lua, index), function.GetIdentity()};
    }
};

} // namespace Trunel
