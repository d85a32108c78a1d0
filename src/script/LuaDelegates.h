/*
 * Gives names to the C++ signatures under which the runtime holds and calls Lua functions. All of
 * them are aliases of Lua::Delegate, so there is no code or state here. A function is looked up in
 * a table under one of these types, kept, and then called like a C++ function: LuaManager gets the
 * main script's Tick as LuaFuncTableDoubleDoubleReturnVoid and calls it with the main table and
 * two times. Since an alias is not a new type, two names with the same signature are
 * interchangeable, and overloads cannot tell them apart.
 */
#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "platform/lua/Delegate.h"

// The types through which the runtime calls Lua functions. In a name, "Table" is the table that the function is called
// on, "Object" is any value, and "MoreObject" is a list of values that become one argument each.
namespace Trunel {

// The result is named first and the arguments follow: LuaFunc<bool, int> is
// Lua::Delegate<bool(int)>. A function declared with a colon in Lua needs LuaTableFunc, which puts
// the table in front: LuaTableFunc<void, float> is Lua::Delegate<void(const Lua::Table&, float)>,
// and the caller has to pass that table itself. Lua does not check the number of arguments: it
// drops extra ones and fills missing ones with nil. A method called without its table would
// therefore take its first argument for self, so pick an alias by the signature on its right-hand
// side.
template <class Result, class... Args>
using LuaFunc = Lua::Delegate<Result(Args...)>;

/// Takes the table, the function's `self`, before the other arguments.
template <class Result, class... Args>
using LuaTableFunc = LuaFunc<Result, const Lua::Table&, Args...>;

using LuaFuncReturnVoid = LuaFunc<void>;
using LuaFuncObjectReturnVoid = LuaFunc<void, const Value&>;
using LuaFuncSceneObjectReturnVoid = LuaFunc<void, Engine::SceneObject*>;
using LuaFuncBoolReturnVoid = LuaFunc<void, bool>;
using LuaFuncIntReturnVoid = LuaFunc<void, int>;
using LuaFuncStringReturnVoid = LuaFunc<void, std::string_view>;
using LuaFuncDoubleReturnVoid = LuaFunc<void, double>;
using LuaFuncFloatReturnVoid = LuaFunc<void, float>;
using LuaFuncTableReturnVoid = LuaTableFunc<void>;
using LuaFuncTableFloatReturnVoid = LuaTableFunc<void, float>;
using LuaFuncTableFloatFloatBoolReturnVoid = LuaTableFunc<void, float, float, bool>;
using LuaFuncMoreObjectReturnVoid = LuaFunc<void, const Lua::Rest&>;
using LuaFuncTableMoreObjectReturnVoid = LuaTableFunc<void, const Lua::Rest&>;
using LuaFuncTableObjectReturnVoid = LuaTableFunc<void, const Value&>;
using LuaFuncTableIntReturnVoid = LuaTableFunc<void, int>;
using LuaFuncTableStringReturnVoid = LuaTableFunc<void, std::string_view>;
using LuaFuncTableUlongReturnVoid = LuaTableFunc<void, std::uint64_t>;
using LuaFuncTableLongReturnVoid = LuaTableFunc<void, std::int64_t>;
using LuaFuncTableLongDictionaryReturnVoid = LuaTableFunc<void, std::int64_t, const std::optional<ValueMap>&>;
using LuaFuncTableDoubleReturnVoid = LuaTableFunc<void, double>;
using LuaFuncTableDoubleDoubleReturnVoid = LuaTableFunc<void, double, double>;
using LuaFuncTableBoolReturnVoid = LuaTableFunc<void, bool>;
using LuaFuncTableStringIntIntReturnVoid = LuaTableFunc<void, std::string_view, int, int>;
using LuaFuncTable2ObjectReturnVoid = LuaTableFunc<void, const Value&, const Value&>;
using LuaFuncTable3ObjectReturnVoid = LuaTableFunc<void, const Value&, const Value&, const Value&>;

using LuaFuncLuaTableSceneObjectReturnBool = LuaTableFunc<bool, Engine::SceneObject*>;
using LuaFuncReturnBool = LuaFunc<bool>;
using LuaFuncTableUlongReturnBool = LuaTableFunc<bool, std::uint64_t>;
using LuaFuncTableStringReturnBool = LuaTableFunc<bool, std::string_view>;
using LuaFuncTableReturnBool = LuaTableFunc<bool>;
using LuaFuncTableObjectReturnBool = LuaTableFunc<bool, const Value&>;
using LuaFuncTableDoubleReturnBool = LuaTableFunc<bool, double>;
using LuaFuncTableUintReturnBool = LuaTableFunc<bool, std::uint32_t>;
using LuaFuncTableStringBoolReturnBool = LuaTableFunc<bool, std::string_view, bool>;
using LuaFuncStringReturnBool = LuaFunc<bool, std::string_view>;
using LuaFuncMoreObjectReturnBool = LuaFunc<bool, const Lua::Rest&>;
using LuaFuncTableMoreObjectReturnBool = LuaTableFunc<bool, const Lua::Rest&>;
using LuaFuncTableObjectObjectObjectReturnBool = LuaTableFunc<bool, const Value&, const Value&, const Value&>;

using LuaFuncTableIntStrReturnInt = LuaTableFunc<int, int, std::string_view>;
using LuaFuncTableObjectReturnInt = LuaTableFunc<int, const Value&>;
using LuaFuncTable2ObjectReturnInt = LuaTableFunc<int, const Value&, const Value&>;
using LuaFuncLuaTableReturnInt = LuaTableFunc<int>;
using LuaFuncMoreObjectReturnInt = LuaFunc<int, const Lua::Rest&>;
using LuaFuncTableMoreObjectReturnInt = LuaTableFunc<int, const Lua::Rest&>;

using LuaFuncReturnObject = LuaFunc<Value>;
using LuaFuncTableMoreObjectReturnObject = LuaTableFunc<Value, const Lua::Rest&>;
using LuaFuncMoreObjectReturnObject = LuaFunc<Value, const Lua::Rest&>;

using LuaFuncTableObjectReturnTable = LuaTableFunc<Lua::Table, const Value&>;
using LuaFuncTableReturnTable = LuaTableFunc<Lua::Table>;

using LuaFuncMoreObjectReturnLong = LuaFunc<std::int64_t, const Lua::Rest&>;
using LuaFuncTableMoreObjectReturnLong = LuaTableFunc<std::int64_t, const Lua::Rest&>;

using LuaFuncReturnString = LuaFunc<NullableString>;
using LuaFuncTableObjectReturnString = LuaTableFunc<NullableString, const Value&>;
using LuaFuncMoreObjectReturnString = LuaFunc<NullableString, const Lua::Rest&>;
using LuaFuncTableMoreObjectReturnString = LuaTableFunc<NullableString, const Lua::Rest&>;

// These are not named after their signatures.
using LuaFuncIntReturnBool = LuaTableFunc<bool, int>;
using LuaFuncIntStringReturnBool = LuaTableFunc<bool, int, std::string_view>;
using LuaFuncReturnListUlong = LuaTableFunc<std::vector<std::int64_t>>;
using LuaFuncReturnInt = LuaFunc<bool>;
using LuaPushErrorCodeMsgFunc = LuaTableFunc<void, std::uint32_t /*msgId*/, std::uint32_t /*errorCode*/>;
using LuaFuncProtocolHandle = LuaTableFunc<int, ByteSpan, int, int, int>;
using LuaFunBoolStrReturnBool = LuaFunc<void, bool, std::string_view>;

} // namespace Trunel
