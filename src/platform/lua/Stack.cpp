#include "platform/lua/Stack.h"

#include "platform/base/Bytes.h"
#include "platform/engine/asset/Asset.h"
#include "platform/engine/core/Handle.h"
#include "platform/lua/Objects.h"
#include "platform/lua/Reference.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <cmath>

namespace Trunel::Lua::Stack {
namespace {

constexpr int MaxTableDepth = 32;
/// A table with holes can claim any length at all.
constexpr std::int64_t MaxSequenceLength = 1 << 24;
/// What converting one value may need, the tables inside it aside.
constexpr int WorkingSlots = 8;

void Reserve(lua_State* lua, std::size_t slots)
{
    if (slots > LUAI_MAXSTACK || !lua_checkstack(lua, static_cast<int>(slots) + WorkingSlots))
        throw std::length_error("The Lua stack is full.");
}

ValueMap ReadMap(lua_State* lua, int index, int depth);

Value ReadData(lua_State* lua, int depth)
{
    if (!IsTable(lua, -1))
        return ReadValue(lua, -1);
    if (depth > MaxTableDepth)
        throw BadValue(-1, "tables are nested too deeply");
    if (lua_rawlen(lua, -1) == 0)
        return ReadMap(lua, -1, depth);
    ValueList list;
    for (Cursor cursor(lua, -1); cursor.NextElement();)
        list.push_back(ReadData(lua, depth + 1));
    return list;
}

ValueMap ReadMap(lua_State* lua, int index, int depth)
{
    ValueMap map;
    for (Cursor cursor(lua, index); cursor.NextEntry();) {
        std::string key(ReadString(lua, -2));
        map.emplace_back(std::move(key), ReadData(lua, depth + 1));
    }
    std::ranges::sort(map, {}, &ValueMap::value_type::first);
    return map;
}

void PushBoxed(lua_State* lua, const Value& value)
{
    if (const auto* reference = value.Unbox<Reference>())
        reference->Push(lua);
    else if (const auto* bytes = value.Unbox<Bytes>())
        PushString(lua, bytes->Text());
    else if (const auto* handle = value.Unbox<Engine::Handle<Engine::Object>>())
        Objects::PushEngineObject(lua, handle->Get());
    else if (const auto* asset = value.Unbox<std::shared_ptr<Engine::Asset>>())
        Objects::PushEngineObject(lua, asset->get());
    else
        lua_pushnil(lua);
}

void PushList(lua_State* lua, const ValueList& list)
{
    PushTable(lua, list.size(), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        PushValue(lua, list[i]);
        SetElement(lua, i + 1);
    }
}

void PushMap(lua_State* lua, const ValueMap& map)
{
    PushTable(lua, 0, map.size());
    for (const auto& [key, value] : map) {
        PushString(lua, key);
        PushValue(lua, value);
        SetEntry(lua);
    }
}

/// With no `numbers`, only tells whether the table has the shape.
bool TryReadShape(lua_State* lua, int index, const Shape& shape, std::span<float> numbers)
{
    if (!IsTable(lua, index))
        return false;
    for (std::size_t i = 0; i < shape.Fields.size(); ++i) {
        PushField(lua, index, shape.Fields[i]);
        const int type = lua_type(lua, -1);
        if (type == LUA_TNUMBER && !numbers.empty())
            numbers[i] = static_cast<float>(lua_tonumber(lua, -1));
        lua_pop(lua, 1);
        if (type != LUA_TNUMBER && (type != LUA_TNIL || i < shape.RequiredCount))
            return false;
    }
    return true;
}

[[noreturn]] void ThrowBadInteger(lua_State* lua, int index)
{
    if (IsNumber(lua, index))
        throw BadValue(index, ToText(lua, index) + (IsInteger(lua, index) ? " is out of range" : " is no integer"));
    ThrowExpected(lua, index, "integer");
}

} // namespace

void ThrowExpected(lua_State* lua, int index, std::string_view expected)
{
    throw BadValue(index, fmt::format("{} expected, got {}", expected, DescribeType(lua, index)));
}

std::string DescribeType(lua_State* lua, int index)
{
    if (const Objects::Box* box = Objects::ToBox(lua, index))
        return box->Class->FullName;
    return IsNil(lua, index) ? "nil" : luaL_typename(lua, index);
}

bool IsNil(lua_State* lua, int index)
{
    return lua_isnoneornil(lua, index);
}

bool IsBool(lua_State* lua, int index)
{
    return lua_isboolean(lua, index);
}

bool IsInteger(lua_State* lua, int index)
{
    int isInteger = 0;
    lua_tointegerx(lua, index, &isInteger);
    return isInteger && IsNumber(lua, index);
}

bool IsNumber(lua_State* lua, int index)
{
    return lua_type(lua, index) == LUA_TNUMBER;
}

bool IsString(lua_State* lua, int index)
{
    return lua_type(lua, index) == LUA_TSTRING;
}

bool IsTable(lua_State* lua, int index)
{
    return lua_istable(lua, index);
}

bool IsFunction(lua_State* lua, int index)
{
    return lua_isfunction(lua, index);
}

bool ReadBool(lua_State* lua, int index)
{
    if (!IsBool(lua, index))
        ThrowExpected(lua, index, "boolean");
    return lua_toboolean(lua, index);
}

std::int64_t ReadInteger(lua_State* lua, int index, std::int64_t min, std::int64_t max)
{
    int isInteger;
    const lua_Integer value = lua_tointegerx(lua, index, &isInteger);
    if (!isInteger || value < min || value > max)
        ThrowBadInteger(lua, index);
    return value;
}

double ReadNumber(lua_State* lua, int index)
{
    int isNumber;
    const lua_Number value = lua_tonumberx(lua, index, &isNumber);
    if (!isNumber)
        ThrowExpected(lua, index, "number");
    return value;
}

std::string_view ReadString(lua_State* lua, int index)
{
    if (!IsString(lua, index))
        ThrowExpected(lua, index, "string");
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

Value ReadValue(lua_State* lua, int index)
{
    switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return ToTruth(lua, index);
    case LUA_TNUMBER: return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : lua_tonumber(lua, index);
    case LUA_TSTRING: return ReadString(lua, index);
    default: return Value::Box(Reference(lua, index));
    }
}

ValueMap ReadValueMap(lua_State* lua, int index)
{
    return IsNil(lua, index) ? ValueMap() : ReadMap(lua, index, 1);
}

ValueList ReadRest(lua_State* lua, int first)
{
    ValueList values;
    for (int index = first; index <= lua_gettop(lua); ++index)
        values.push_back(ReadValue(lua, index));
    return values;
}

int GetTop(lua_State* lua)
{
    return lua_gettop(lua);
}

bool ToTruth(lua_State* lua, int index)
{
    return lua_toboolean(lua, index);
}

std::int64_t ToInteger(lua_State* lua, int index)
{
    if (lua_isinteger(lua, index))
        return lua_tointeger(lua, index);
    const double whole = std::trunc(lua_tonumber(lua, index));
    return std::abs(whole) < 0x1p63 ? static_cast<std::int64_t>(whole) : 0;
}

std::string ToText(lua_State* lua, int index)
{
    if (IsBool(lua, index))
        return ToTruth(lua, index) ? "true" : "false";
    if (!lua_isstring(lua, index))
        return DescribeType(lua, index);
    // On a copy, since a number turns into its text where it stands.
    lua_pushvalue(lua, index);
    lua_tostring(lua, -1);
    std::string text(ReadString(lua, -1));
    lua_pop(lua, 1);
    return text;
}

void PushNil(lua_State* lua)
{
    lua_pushnil(lua);
}

void PushBool(lua_State* lua, bool value)
{
    lua_pushboolean(lua, value);
}

void PushInteger(lua_State* lua, std::int64_t value)
{
    lua_pushinteger(lua, value);
}

void PushNumber(lua_State* lua, double value)
{
    lua_pushnumber(lua, value);
}

void PushString(lua_State* lua, std::string_view value)
{
    lua_pushlstring(lua, value.data(), value.size());
}

void PushValue(lua_State* lua, const Value& value)
{
    if (value.IsBool())
        PushBool(lua, value.AsBool());
    else if (value.IsInteger())
        PushInteger(lua, value.AsInt64());
    else if (value.IsNumber())
        PushNumber(lua, value.AsDouble());
    else if (value.IsString())
        PushString(lua, value.AsString());
    else if (value.IsList())
        PushList(lua, value.AsList());
    else if (value.IsMap())
        PushMap(lua, value.AsMap());
    else
        PushBoxed(lua, value);
}

int PushEach(lua_State* lua, const ValueList& values)
{
    Reserve(lua, values.size());
    for (const Value& value : values)
        PushValue(lua, value);
    return static_cast<int>(values.size());
}

bool HasShape(lua_State* lua, int index, const Shape& shape)
{
    return TryReadShape(lua, index, shape, {});
}

void ReadShape(lua_State* lua, int index, const Shape& shape, std::span<float> numbers)
{
    if (!TryReadShape(lua, index, shape, numbers))
        ThrowExpected(lua, index, fmt::format("{} {{{}}}", shape.Name, fmt::join(shape.Fields, ", ")));
}

void PushShape(lua_State* lua, const Shape& shape, std::span<const float> numbers)
{
    PushTable(lua, 0, shape.Fields.size());
    for (std::size_t i = 0; i < shape.Fields.size(); ++i) {
        lua_pushnumber(lua, numbers[i]);
        lua_setfield(lua, -2, shape.Fields[i]);
    }
}

void PushTable(lua_State* lua, std::size_t elementCount, std::size_t entryCount)
{
    Reserve(lua, 1);
    lua_createtable(lua, static_cast<int>(elementCount), static_cast<int>(entryCount));
}

void SetElement(lua_State* lua, std::size_t position)
{
    lua_rawseti(lua, -2, static_cast<lua_Integer>(position));
}

void SetEntry(lua_State* lua)
{
    // An object that has gone pushes nil, which is no key.
    if (lua_isnil(lua, -2))
        lua_pop(lua, 2);
    else
        lua_rawset(lua, -3);
}

void PushField(lua_State* lua, int index, const char* name)
{
    lua_pushstring(lua, name);
    lua_rawget(lua, index < 0 ? index - 1 : index);
}

void Pop(lua_State* lua)
{
    lua_pop(lua, 1);
}

Cursor::Cursor(lua_State* lua, int index) : m_Lua(lua), m_Table(lua_absindex(lua, index)), m_Top(lua_gettop(lua))
{
    if (!IsTable(lua, index))
        ThrowExpected(lua, index, "table");
    if (lua_rawlen(lua, index) > MaxSequenceLength)
        throw BadValue(index, "the table is too long");
    m_Length = static_cast<std::int64_t>(lua_rawlen(lua, index));
    Reserve(lua, 2);
}

bool Cursor::NextElement()
{
    lua_settop(m_Lua, m_Top);
    if (m_Position == m_Length)
        return false;
    lua_rawgeti(m_Lua, m_Table, ++m_Position);
    return true;
}

bool Cursor::NextEntry()
{
    // Keeps the last key, or makes the nil that starts the walk.
    lua_settop(m_Lua, m_Top + 1);
    return lua_next(m_Lua, m_Table);
}

} // namespace Trunel::Lua::Stack
