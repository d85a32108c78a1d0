#pragma once

#include "platform/lua/Delegate.h"

#include <cstring>

/// The code that stands between Lua and a C++ function. It is made once per signature rather than once per function,
/// and uses neither std::tuple nor std::invoke, which would multiply the time that the bindings take to compile.
namespace Trunel::Lua::Thunks {

/// One converted argument. As the bases of an aggregate, they are read from left to right.
template <std::size_t Position, class Parameter>
struct Argument {
    decltype(ConvertOf<Parameter>::Read(nullptr, 0)) Value;
};

template <class... Parameters>
constexpr std::array<Matcher, sizeof...(Parameters)> Matchers{ConvertOf<Parameters>::Matches...};

/// A parameter that takes all the remaining arguments, as Rest does.
template <class Parameter>
concept TakesTheRest = ConvertOf<Parameter>::TakesTheRest;

template <class Thunk, class... Parameters>
constexpr Signature SignatureOf{Thunk::Run, Matchers<Parameters...>, (TakesTheRest<Parameters> || ...)};

template <class Result, class Positions, class... Args>
struct Function;

template <class Result, std::size_t... I, class... Args>
struct Function<Result, std::index_sequence<I...>, Args...> {
    using Pointer = Result (*)(Args...);
    struct Arguments : Argument<I, Args>... {};

    static int Run([[maybe_unused]] lua_State* lua, const void* target)
    {
        Pointer function;
        std::memcpy(static_cast<void*>(&function), target, sizeof function);
        [[maybe_unused]] Arguments arguments{{ConvertOf<Args>::Read(lua, I + 1)}...};
        if constexpr (std::is_void_v<Result>) {
            function(static_cast<Argument<I, Args>&&>(arguments).Value...);
            return 0;
        } else {
            return PushAll(lua, function(static_cast<Argument<I, Args>&&>(arguments).Value...));
        }
    }

    static constexpr const Signature& Type = SignatureOf<Function, Args...>;
};

/// `Self` is the bound class; the method may belong to a base that is not bound.
template <class Self, class MethodPointer, class Result, class Positions, class... Args>
struct Method;

template <class Self, class MethodPointer, class Result, std::size_t... I, class... Args>
struct Method<Self, MethodPointer, Result, std::index_sequence<I...>, Args...> {
    using Pointer = MethodPointer;
    struct Arguments : Argument<I, Args>... {};

    static int Run(lua_State* lua, const void* target)
    {
        Pointer method;
        std::memcpy(&method, target, sizeof method);
        Self& self = *static_cast<Self*>(Objects::Read(lua, 1, typeid(Self)));
        [[maybe_unused]] Arguments arguments{{ConvertOf<Args>::Read(lua, I + 2)}...};
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(static_cast<Argument<I, Args>&&>(arguments).Value...);
            return 0;
        } else {
            return PushAll(lua, (self.*method)(static_cast<Argument<I, Args>&&>(arguments).Value...));
        }
    }

    static constexpr const Signature& Type = SignatureOf<Method, Self, Args...>;
};

template <class Self, class Field>
struct Getter {
    using Pointer = Field Self::*;

    static int Run(lua_State* lua, const void* target)
    {
        Pointer field;
        std::memcpy(&field, target, sizeof field);
        return PushAll(lua, static_cast<Self*>(Objects::Read(lua, 1, typeid(Self)))->*field);
    }

    static constexpr const Signature& Type = SignatureOf<Getter, Self>;
};

template <class Self, class Field>
struct Setter {
    using Pointer = Field Self::*;

    static int Run(lua_State* lua, const void* target)
    {
        Pointer field;
        std::memcpy(&field, target, sizeof field);
        Self& self = *static_cast<Self*>(Objects::Read(lua, 1, typeid(Self)));
        self.*field = Convert<Field>::Read(lua, 2);
        return 0;
    }

    static constexpr const Signature& Type = SignatureOf<Setter, Self, Field>;
};

// Only named, to find the thunk for a pointer or a lambda.
template <class Self, class Result, class... Args>
Function<Result, std::index_sequence_for<Args...>, Args...> For(Result (*)(Args...));

template <class Self, class Result, class Class, class... Args>
Method<Self, Result (Class::*)(Args...), Result, std::index_sequence_for<Args...>, Args...>
    For(Result (Class::*)(Args...));

template <class Self, class Result, class Class, class... Args>
Method<Self, Result (Class::*)(Args...) const, Result, std::index_sequence_for<Args...>, Args...>
For(Result (Class::*)(Args...) const);

template <class Self, class Field, class Class>
    requires std::is_object_v<Field>
Getter<Self, Field> For(Field Class::*);

template <class Self, class Lambda>
    requires std::is_class_v<Lambda>
decltype(For<Self>(+std::declval<Lambda>())) For(Lambda);

/// Takes a function, a member of `Self` or a lambda without captures.
template <class Self>
struct Bound : Callable {
    Bound(std::nullptr_t) {}

    template <class Source, class Thunk = decltype(For<Self>(std::declval<Source>()))>
    Bound(Source source, std::type_identity<Thunk> = {}) : Callable{&Thunk::Type}
    {
        const typename Thunk::Pointer pointer = source;
        static_assert(sizeof pointer <= sizeof Target);
        std::memcpy(&Target, static_cast<const void*>(&pointer), sizeof pointer);
    }
};

} // namespace Trunel::Lua::Thunks
