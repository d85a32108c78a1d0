#pragma once

#include "platform/base/Event.h"
#include "platform/base/Strings.h"
#include "platform/lua/Call.h"
#include "platform/lua/Convert.h"

#include <functional>

namespace Trunel::Lua {

/// Converts the first result of a Lua function, which is on top of the stack. A bool is its truth, and nil gives the
/// default value of any type that has one.
template <class Result>
Result ReadResult(lua_State* lua)
{
    if constexpr (std::same_as<Result, bool>)
        return Stack::ToTruth(lua, -1);
    else if constexpr (std::integral<Result>)
        return static_cast<Result>(Stack::ToInteger(lua, -1));
    else if (Stack::IsNil(lua, -1))
        return Result();
    else if constexpr (OneOf<Result, std::string, NullableString>)
        return Stack::ToText(lua, -1);
    else
        return Convert<Result>::Read(lua, -1);
}

template <class Signature>
class Delegate;

/// A Lua function with a C++ signature. One that is nil, or whose state has closed, does nothing and returns a default
/// value. Errors are handled as by Call::Run. Calling allocates nothing but what the arguments need in Lua.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    explicit Delegate(Reference function) : m_Function(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(m_Function); }
    const Reference& GetFunction() const { return m_Function; }

    /// The function may destroy the delegate that calls it.
    Result operator()(Args... arguments) const
    {
        Call call(m_Function);
        if (!call)
            return Result();
        (PushAll(call.GetStack(), static_cast<Args&&>(arguments)), ...);
        if constexpr (std::is_void_v<Result>)
            call.Run(0);
        else
            return call.Run(1) ? ReadResult<Result>(call.GetStack()) : Result();
    }

private:
    Reference m_Function;
};

/// What the conversions of all signatures share.
struct ConvertFunction {
    static bool Matches(lua_State* lua, int index);
    static Reference ReadFunction(lua_State* lua, int index);
};

template <class Signature>
struct Convert<Delegate<Signature>> : ConvertFunction {
    static Delegate<Signature> Read(lua_State* lua, int index) { return Delegate<Signature>(ReadFunction(lua, index)); }
    static void Push(lua_State* lua, const Delegate<Signature>& function) { function.GetFunction().Push(lua); }
};

/// Scripts get their own functions back, and nil for those of C++.
template <class Signature>
struct Convert<std::function<Signature>> : ConvertFunction {
    static std::function<Signature> Read(lua_State* lua, int index)
    {
        if (Stack::IsNil(lua, index))
            return nullptr;
        return Convert<Delegate<Signature>>::Read(lua, index);
    }
    static void Push(lua_State* lua, const std::function<Signature>& function)
    {
        const auto* delegate = function.template target<Delegate<Signature>>();
        delegate ? delegate->GetFunction().Push(lua) : Stack::PushNil(lua);
    }
};

template <class... Args>
struct Convert<Event<Args...>> {
    static void Push(lua_State* lua, Event<Args...>& event) { Objects::PushEvent(lua, {&event, Add, Remove}); }

private:
    static void Add(void* event, const Reference& handler)
    {
        static_cast<Event<Args...>*>(event)->Add(Delegate<void(Args...)>(handler), handler.GetIdentity());
    }
    static void Remove(void* event, const Reference& handler)
    {
        static_cast<Event<Args...>*>(event)->Remove(handler.GetIdentity());
    }
};

template <class T>
T Table::Get(std::string_view key) const
{
    Call call(Call::GetField, *this);
    if (!call)
        return T();
    Stack::PushString(call.GetStack(), key);
    return call.Run(1) ? ReadResult<T>(call.GetStack()) : T();
}

template <class T>
void Table::Set(std::string_view key, T&& value) const
{
    Call call(Call::SetField, *this);
    if (!call)
        return;
    Stack::PushString(call.GetStack(), key);
    ConvertOf<T>::Push(call.GetStack(), std::forward<T>(value));
    call.Run(0);
}

} // namespace Trunel::Lua
