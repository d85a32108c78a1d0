#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Math.h"
#include "platform/engine/core/Handle.h"
#include "platform/engine/core/Type.h"
#include "platform/lua/Objects.h"
#include "platform/lua/Stack.h"

#include <limits>
#include <ranges>
#include <tuple>

namespace Trunel::Lua {

/// How a C++ type crosses to Lua and back. A specialisation has the ones it needs of:
///
///     static bool Matches(lua_State*, int index);  // tells overloads apart
///     static T Read(lua_State*, int index);        // throws Stack::BadValue
///     static void Push(lua_State*, const T&);      // or, for several values, `int Spread`, which returns their count
///
/// The general form is for the instances of bound classes.
template <class T>
struct Convert;

template <class T>
struct ConvertInstance {
    static_assert(std::is_class_v<T>, "This type has no Lua form.");

    static bool Matches(lua_State* lua, int index) { return Objects::Is(lua, index, typeid(T)); }
    static T& Read(lua_State* lua, int index) { return *static_cast<T*>(Objects::Read(lua, index, typeid(T))); }

    static void Push(lua_State* lua, const T& object)
    {
        if constexpr (std::derived_from<T, Engine::Object>)
            Objects::PushEngineObject(lua, &object);
        else if constexpr (requires { object.weak_from_this(); })
            PushShared(lua, object, const_cast<T&>(object).weak_from_this().lock());
        else if constexpr (requires { object.GetLifetime(); })
            Objects::Push(lua, Describe(object, nullptr, &object.GetLifetime()));
        else
            PushCopy(lua, object);
    }

    static void Push(lua_State* lua, T&& object) { PushCopy(lua, std::move(object)); }

    /// Nil without an owner, which is how an object reads while it is being destroyed.
    static void PushShared(lua_State* lua, const T& object, std::shared_ptr<void> owner)
    {
        if constexpr (std::derived_from<T, Engine::Object>)
            Objects::PushEngineObject(lua, &object);
        else if (owner)
            Objects::Push(lua, Describe(object, std::move(owner), nullptr));
        else
            Stack::PushNil(lua);
    }

private:
    template <class Source>
    static void PushCopy(lua_State* lua, Source&& source)
    {
        static_assert(std::is_constructible_v<T, Source>, "Lua can hold neither this object nor a copy of it.");
        const auto copy = std::make_shared<T>(std::forward<Source>(source));
        PushShared(lua, *copy, copy);
    }

    static Objects::Instance Describe(const T& object, std::shared_ptr<void> owner, const Lifetime* life)
    {
        T* pointer = const_cast<T*>(&object);
        void* whole = pointer;
        if constexpr (std::is_polymorphic_v<T>)
            whole = dynamic_cast<void*>(pointer);
        return {pointer, &typeid(T), whole, &typeid(object), std::move(owner), life};
    }
};

template <class T>
struct Convert : ConvertInstance<T> {};

template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

/// Pushes a value, or each of the values in a tuple or Rest, and returns how many.
template <class T>
int PushAll(lua_State* lua, T&& value)
{
    if constexpr (requires { &ConvertOf<T>::Spread; }) {
        return ConvertOf<T>::Spread(lua, value);
    } else {
        ConvertOf<T>::Push(lua, static_cast<T&&>(value));
        return 1;
    }
}

template <class T>
bool MatchesOrNil(lua_State* lua, int index)
{
    return Stack::IsNil(lua, index) || ConvertOf<T>::Matches(lua, index);
}

template <>
struct Convert<bool> {
    static constexpr auto Matches = Stack::IsBool;
    static constexpr auto Read = Stack::ReadBool;
    static constexpr auto Push = Stack::PushBool;
};

/// An unsigned 64-bit integer shares its bits with Lua's signed one.
template <std::integral T>
struct Convert<T> {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;

    static constexpr auto Matches = Stack::IsInteger;
    static T Read(lua_State* lua, int index)
    {
        return static_cast<T>(Stack::ReadInteger(lua, index, Limits::min(), Limits::max()));
    }
    static void Push(lua_State* lua, T value) { Stack::PushInteger(lua, static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct Convert<T> {
    static constexpr auto Matches = Stack::IsNumber;
    static T Read(lua_State* lua, int index) { return static_cast<T>(Stack::ReadNumber(lua, index)); }
    static constexpr auto Push = Stack::PushNumber;
};

template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr auto Matches = Stack::IsInteger;
    static T Read(lua_State* lua, int index)
    {
        const auto value = Convert<std::underlying_type_t<T>>::Read(lua, index);
        Objects::CheckEnum(lua, index, typeid(T), static_cast<std::int64_t>(value));
        return static_cast<T>(value);
    }
    static void Push(lua_State* lua, T value) { Stack::PushInteger(lua, static_cast<std::int64_t>(value)); }
};

template <>
struct Convert<std::string_view> {
    static constexpr auto Matches = Stack::IsString;
    static constexpr auto Read = Stack::ReadString;
    static constexpr auto Push = Stack::PushString;
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string Read(lua_State* lua, int index);
};

template <>
struct Convert<const char*> {
    static constexpr auto Push = Stack::PushString;
};

template <std::size_t Size>
struct Convert<char[Size]> : Convert<const char*> {};

template <>
struct Convert<ByteSpan> {
    static constexpr auto Matches = Stack::IsString;
    static ByteSpan Read(lua_State* lua, int index);
    static void Push(lua_State* lua, ByteSpan bytes);
};

template <>
struct Convert<Bytes> : Convert<ByteSpan> {
    static Bytes Read(lua_State* lua, int index);
};

template <>
struct Convert<ByteBuffer> : Convert<ByteSpan> {
    static ByteBuffer Read(lua_State* lua, int index);
};

template <>
struct Convert<Value> {
    static bool Matches(lua_State*, int) { return true; }
    static constexpr auto Read = Stack::ReadValue;
    static constexpr auto Push = Stack::PushValue;
};

/// As a last parameter, all the remaining arguments. As a result or an argument of a Lua function, one value each.
struct Rest {
    ValueList Values;
};

template <>
struct Convert<Rest> {
    /// So may another parameter type, which then reads from its index to the top.
    static constexpr bool TakesTheRest = true;
    static constexpr auto Matches = Convert<Value>::Matches;
    static Rest Read(lua_State* lua, int index) { return {Stack::ReadRest(lua, index)}; }
    static int Spread(lua_State* lua, const Rest& rest) { return Stack::PushEach(lua, rest.Values); }
};

template <>
struct Convert<Reference> {
    static constexpr auto Matches = Convert<Value>::Matches;
    static Reference Read(lua_State* lua, int index) { return {lua, index}; }
    static void Push(lua_State* lua, const Reference& value) { value.Push(lua); }
};

template <>
struct Convert<Table> : Convert<Reference> {
    static bool Matches(lua_State* lua, int index);
    static Table Read(lua_State* lua, int index);
};

template <>
struct Convert<ValueMap> {
    static constexpr auto Matches = Convert<Table>::Matches;
    static constexpr auto Read = Stack::ReadValueMap;
    static void Push(lua_State* lua, ValueMap map);
};

template <>
struct Convert<Engine::Type> {
    static bool Matches(lua_State* lua, int index) { return Objects::ToType(lua, index) != nullptr; }
    static const Engine::Type& Read(lua_State* lua, int index);
    static constexpr auto Push = Objects::PushType;
};

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// Tables with the fields of the C++ type. A colour may leave out `a`.
template <class T>
struct ConvertFields {
    static bool Matches(lua_State* lua, int index);
    static T Read(lua_State* lua, int index);
    static void Push(lua_State* lua, T value);
};

template <OneOf<Vector2, Vector2Int, Vector3, Vector4, Quaternion, Color, Rect, Ray> T>
struct Convert<T> : ConvertFields<T> {};

template <class T>
struct Convert<T*> {
    static constexpr auto Matches = MatchesOrNil<T>;
    static T* Read(lua_State* lua, int index)
    {
        return Stack::IsNil(lua, index) ? nullptr : &ConvertOf<T>::Read(lua, index);
    }
    static void Push(lua_State* lua, const T* object)
    {
        object ? ConvertOf<T>::Push(lua, *object) : Stack::PushNil(lua);
    }
};

template <class T>
struct Convert<Engine::Handle<T>> {
    static constexpr auto Matches = MatchesOrNil<T>;
    static Engine::Handle<T> Read(lua_State* lua, int index)
    {
        return static_cast<T*>(Objects::ReadIfAlive(lua, index, typeid(T)));
    }
    static void Push(lua_State* lua, Engine::Handle<T> handle)
    {
        Objects::PushEngineObject(lua, Engine::Object::Find(handle.GetId()));
    }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr auto Matches = MatchesOrNil<T>;
    static std::shared_ptr<T> Read(lua_State* lua, int index)
    {
        return std::static_pointer_cast<T>(Objects::ReadShared(lua, index, typeid(T)));
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& object)
    {
        if (object)
            ConvertOf<T>::PushShared(lua, *object, std::const_pointer_cast<std::remove_const_t<T>>(object));
        else
            Stack::PushNil(lua);
    }
};

template <class T, class Deleter>
struct Convert<std::unique_ptr<T, Deleter>> {
    using Pointer = std::unique_ptr<T, Deleter>;
    static void Push(lua_State* lua, const Pointer& lent) { Convert<T*>::Push(lua, lent.get()); }
    static void Push(lua_State* lua, Pointer&& given) { Convert<std::shared_ptr<T>>::Push(lua, std::move(given)); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr auto Matches = MatchesOrNil<T>;
    static std::optional<T> Read(lua_State* lua, int index)
    {
        return Stack::IsNil(lua, index) ? std::nullopt : std::optional<T>(Convert<T>::Read(lua, index));
    }
    static void Push(lua_State* lua, const std::optional<T>& value)
    {
        value ? Convert<T>::Push(lua, *value) : Stack::PushNil(lua);
    }
};

template <class... T>
struct Convert<std::tuple<T...>> {
    static int Spread(lua_State* lua, const std::tuple<T...>& values)
    {
        std::apply([lua](const auto&... value) { (ConvertOf<T>::Push(lua, value), ...); }, values);
        return sizeof...(T);
    }
};

template <class First, class Second>
struct Convert<std::pair<First, Second>> : Convert<std::tuple<First, Second>> {};

template <class T>
concept Container = std::is_class_v<T> && std::ranges::sized_range<const T> && requires { typename T::value_type; };

/// A map, or a list of pairs.
template <class T>
concept PairContainer = Container<T> && requires { typename T::value_type::second_type; };

// A script's finalizer may run at any allocation and change the container that is being pushed. So a sequence is
// walked by position, and a map is copied.
template <Container T>
struct Convert<T> {
    using Element = ConvertOf<typename T::value_type>;

    static constexpr auto Matches = Stack::IsTable;
    static T Read(lua_State* lua, int index)
    {
        T elements;
        for (Stack::Cursor cursor(lua, index); cursor.NextElement();)
            elements.insert(elements.end(), Element::Read(lua, -1));
        return elements;
    }
    static void Push(lua_State* lua, const T& elements)
    {
        Stack::PushTable(lua, elements.size(), 0);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Element::Push(lua, *std::next(elements.begin(), static_cast<std::ptrdiff_t>(i)));
            Stack::SetElement(lua, i + 1);
        }
    }
};

template <PairContainer T>
struct Convert<T> {
    using Key = ConvertOf<typename T::value_type::first_type>;
    using Mapped = ConvertOf<typename T::value_type::second_type>;

    static constexpr auto Matches = Convert<Table>::Matches;
    static T Read(lua_State* lua, int index)
    {
        T entries;
        if (Stack::IsNil(lua, index))
            return entries;
        for (Stack::Cursor cursor(lua, index); cursor.NextEntry();)
            entries.insert(entries.end(), typename T::value_type{Key::Read(lua, -2), Mapped::Read(lua, -1)});
        return entries;
    }
    static void Push(lua_State* lua, T entries)
    {
        Stack::PushTable(lua, 0, entries.size());
        for (const auto& [key, value] : entries) {
            Key::Push(lua, key);
            Mapped::Push(lua, value);
            Stack::SetEntry(lua);
        }
    }
};

} // namespace Trunel::Lua
