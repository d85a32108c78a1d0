#pragma once

#include "platform/base/Value.h"

#include <span>
#include <stdexcept>

struct lua_State;

/// The steps that conversions are made of. They are compiled once, so that a binding only calls them. None of them
/// consults a metatable, and a missing argument counts as nil.
namespace Trunel::Lua::Stack {

/// A Lua value is not what its reader needs.
class BadValue : public std::invalid_argument {
public:
    BadValue(int index, const std::string& problem) : std::invalid_argument(problem), Index(index) {}

    /// Positive for an argument, negative for something inside a table.
    int Index;
};

[[noreturn]] void ThrowExpected(lua_State* lua, int index, std::string_view expected);
/// "nil", "number", "Engine.Camera"...
std::string DescribeType(lua_State* lua, int index);

bool IsNil(lua_State* lua, int index);
bool IsBool(lua_State* lua, int index);
/// Also 2.0.
bool IsInteger(lua_State* lua, int index);
bool IsNumber(lua_State* lua, int index);
bool IsString(lua_State* lua, int index);
bool IsTable(lua_State* lua, int index);
bool IsFunction(lua_State* lua, int index);

bool ReadBool(lua_State* lua, int index);
std::int64_t ReadInteger(lua_State* lua, int index, std::int64_t min, std::int64_t max);
double ReadNumber(lua_State* lua, int index);
/// Valid while the value is on the stack.
std::string_view ReadString(lua_State* lua, int index);
/// Boxes a Reference for a table, function or object.
Value ReadValue(lua_State* lua, int index);
/// Copies the tables inside it too, as lists and maps. Entries are sorted by key.
ValueMap ReadValueMap(lua_State* lua, int index);
/// The values from `first` to the top.
ValueList ReadRest(lua_State* lua, int first);
/// The index of the top value, which is the count of a function's arguments.
int GetTop(lua_State* lua);

// What a Lua function returned: these take any value.
bool ToTruth(lua_State* lua, int index);
/// Without its fraction, and 0 for what is no number.
std::int64_t ToInteger(lua_State* lua, int index);
/// As `tostring` would without metamethods.
std::string ToText(lua_State* lua, int index);

void PushNil(lua_State* lua);
void PushBool(lua_State* lua, bool value);
void PushInteger(lua_State* lua, std::int64_t value);
void PushNumber(lua_State* lua, double value);
void PushString(lua_State* lua, std::string_view value);
/// Of boxed values, scripts see a Reference, Bytes, a Handle<Object> and a shared_ptr<Asset>. Any other is nil.
void PushValue(lua_State* lua, const Value& value);
/// Returns how many it pushed.
int PushEach(lua_State* lua, const ValueList& values);

/// A table of numbers under fixed names, such as a vector.
struct Shape {
    const char* Name;
    std::span<const char* const> Fields;
    /// How many of the first fields must be there.
    std::size_t RequiredCount;
};
bool HasShape(lua_State* lua, int index, const Shape& shape);
/// Leaves a number as it is when its optional field is missing.
void ReadShape(lua_State* lua, int index, const Shape& shape, std::span<float> numbers);
void PushShape(lua_State* lua, const Shape& shape, std::span<const float> numbers);

void PushTable(lua_State* lua, std::size_t elementCount, std::size_t entryCount);
/// Pops a value into the table below it. The first position is 1.
void SetElement(lua_State* lua, std::size_t position);
/// Pops a key and a value into the table below them.
void SetEntry(lua_State* lua);
/// Pushes a field of a table.
void PushField(lua_State* lua, int index, const char* name);
void Pop(lua_State* lua);

/// Walks a table. After each step the value is at -1 and, for an entry, its key at -2.
class Cursor {
public:
    Cursor(lua_State* lua, int index);

    bool NextElement();
    bool NextEntry();

private:
    lua_State* m_Lua;
    int m_Table;
    int m_Top;
    std::int64_t m_Length;
    std::int64_t m_Position = 0;
};

} // namespace Trunel::Lua::Stack
