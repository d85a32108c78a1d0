#include "platform/lua/Convert.h"

namespace Trunel::Lua {
namespace {

constexpr std::array AxisNames{"x", "y", "z", "w"};
constexpr std::array ChannelNames{"r", "g", "b", "a"};
constexpr std::array RectNames{"x", "y", "width", "height"};

template <class T>
constexpr Stack::Shape ShapeOf{};
template <>
constexpr Stack::Shape ShapeOf<Vector2>{"Vector2", std::span(AxisNames).first(2), 2};
template <>
constexpr Stack::Shape ShapeOf<Vector3>{"Vector3", std::span(AxisNames).first(3), 3};
template <>
constexpr Stack::Shape ShapeOf<Vector4>{"Vector4", AxisNames, 4};
template <>
constexpr Stack::Shape ShapeOf<Quaternion>{"Quaternion", AxisNames, 4};
template <>
constexpr Stack::Shape ShapeOf<Color>{"Color", ChannelNames, 3};
template <>
constexpr Stack::Shape ShapeOf<Rect>{"Rect", RectNames, 4};

template <class T>
std::array<float, 4> ToNumbers(const T& value)
{
    if constexpr (std::same_as<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::same_as<T, Rect>)
        return {value.x, value.y, value.width, value.height};
    else if constexpr (std::same_as<T, Vector2>)
        return {value.x, value.y};
    else if constexpr (std::same_as<T, Vector3>)
        return {value.x, value.y, value.z};
    else
        return {value.x, value.y, value.z, value.w};
}

template <class T>
T FromNumbers(const std::array<float, 4>& n)
{
    if constexpr (std::same_as<T, Quaternion>)
        return {n[3], n[0], n[1], n[2]};
    else if constexpr (OneOf<T, Color, Rect>)
        return {n[0], n[1], n[2], n[3]};
    else
        return T(Vector4(n[0], n[1], n[2], n[3]));
}

template <class T>
T ReadField(lua_State* lua, int index, const char* name)
{
    if (!Stack::IsTable(lua, index))
        Stack::ThrowExpected(lua, index, "table");
    Stack::PushField(lua, index, name);
    const T value = Convert<T>::Read(lua, -1);
    Stack::Pop(lua);
    return value;
}

template <class T>
bool HasField(lua_State* lua, int index, const char* name)
{
    if (!Stack::IsTable(lua, index))
        return false;
    Stack::PushField(lua, index, name);
    const bool matches = Convert<T>::Matches(lua, -1);
    Stack::Pop(lua);
    return matches;
}

template <class T>
void PushTwoFields(lua_State* lua, const char* firstName, T first, const char* secondName, T second)
{
    Convert<std::array<std::pair<const char*, T>, 2>>::Push(lua, {{{firstName, first}, {secondName, second}}});
}

} // namespace

std::string Convert<std::string>::Read(lua_State* lua, int index)
{
    return std::string(Stack::ReadString(lua, index));
}

ByteSpan Convert<ByteSpan>::Read(lua_State* lua, int index)
{
    return AsBytes(Stack::ReadString(lua, index));
}

void Convert<ByteSpan>::Push(lua_State* lua, ByteSpan bytes)
{
    Stack::PushString(lua, AsText(bytes));
}

Bytes Convert<Bytes>::Read(lua_State* lua, int index)
{
    return Bytes::Copy(Stack::ReadString(lua, index));
}

ByteBuffer Convert<ByteBuffer>::Read(lua_State* lua, int index)
{
    const ByteSpan bytes = Convert<ByteSpan>::Read(lua, index);
    return {bytes.begin(), bytes.end()};
}

void Convert<ValueMap>::Push(lua_State* lua, ValueMap map)
{
    Stack::PushValue(lua, std::move(map));
}

bool Convert<Table>::Matches(lua_State* lua, int index)
{
    return Stack::IsNil(lua, index) || Stack::IsTable(lua, index);
}

Table Convert<Table>::Read(lua_State* lua, int index)
{
    if (!Matches(lua, index))
        Stack::ThrowExpected(lua, index, "table");
    return {lua, index};
}

const Engine::Type& Convert<Engine::Type>::Read(lua_State* lua, int index)
{
    const Engine::Type* type = Objects::ToType(lua, index);
    if (!type)
        Stack::ThrowExpected(lua, index, "class of engine objects");
    return *type;
}

template <class T>
bool ConvertFields<T>::Matches(lua_State* lua, int index)
{
    if constexpr (std::same_as<T, Vector2Int>)
        return HasField<int>(lua, index, "x") && HasField<int>(lua, index, "y");
    else if constexpr (std::same_as<T, Ray>)
        return HasField<Vector3>(lua, index, "origin") && HasField<Vector3>(lua, index, "direction");
    else
        return Stack::HasShape(lua, index, ShapeOf<T>);
}

template <class T>
T ConvertFields<T>::Read(lua_State* lua, int index)
{
    if constexpr (std::same_as<T, Vector2Int>) {
        return {ReadField<int>(lua, index, "x"), ReadField<int>(lua, index, "y")};
    } else if constexpr (std::same_as<T, Ray>) {
        return {ReadField<Vector3>(lua, index, "origin"), ReadField<Vector3>(lua, index, "direction")};
    } else {
        std::array<float, 4> numbers{0, 0, 0, 1};
        Stack::ReadShape(lua, index, ShapeOf<T>, numbers);
        return FromNumbers<T>(numbers);
    }
}

template <class T>
void ConvertFields<T>::Push(lua_State* lua, T value)
{
    if constexpr (std::same_as<T, Vector2Int>)
        PushTwoFields(lua, "x", value.x, "y", value.y);
    else if constexpr (std::same_as<T, Ray>)
        PushTwoFields(lua, "origin", value.origin, "direction", value.direction);
    else
        Stack::PushShape(lua, ShapeOf<T>, ToNumbers(value));
}

template struct ConvertFields<Vector2>;
template struct ConvertFields<Vector2Int>;
template struct ConvertFields<Vector3>;
template struct ConvertFields<Vector4>;
template struct ConvertFields<Quaternion>;
template struct ConvertFields<Color>;
template struct ConvertFields<Rect>;
template struct ConvertFields<Ray>;

} // namespace Trunel::Lua
