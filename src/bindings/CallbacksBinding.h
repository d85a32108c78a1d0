#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/lua/Binder.h"

namespace Trunel {

/// Nil is a holder without callbacks.
template <class Success, class Failure>
struct Lua::Convert<Callbacks<Success, Failure>> : ConvertInstance<Callbacks<Success, Failure>> {
    using Holder = Callbacks<Success, Failure>;

    static bool Matches(lua_State* lua, int index)
    {
        return Stack::IsNil(lua, index) || ConvertInstance<Holder>::Matches(lua, index);
    }
    static Holder Read(lua_State* lua, int index)
    {
        return Stack::IsNil(lua, index) ? Holder() : ConvertInstance<Holder>::Read(lua, index);
    }
};

namespace Bindings {

/// Binds a holder as `Name(success, failure)`, with a property for each. A twin is bound again under its own names.
template <class Holder>
void BindCallbacks(Lua::Module& module, const char* name, const char* successName, const char* failureName)
{
    module.Class<Holder>(name)
        .Constructor([](decltype(Holder::OnSuccess) success, decltype(Holder::OnFailure) failure) {
            return Holder{std::move(success), std::move(failure)};
        })
        .Field(successName, &Holder::OnSuccess)
        .Field(failureName, &Holder::OnFailure);
}

} // namespace Bindings
} // namespace Trunel
