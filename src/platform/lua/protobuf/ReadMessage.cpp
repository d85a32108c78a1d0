/*
 * Fills a protobuf message from a Lua table by reflection, checking names, types and structure on
 * the way. ReadFields finds the field for each key, ReadWholeField treats it as a map, a sequence
 * or a single value, and ReadItem converts one value or goes back to ReadFields for a nested
 * message. The message must start out empty, because the checks on oneofs and sequences look at
 * what it already holds. After an exception it is left partly filled.
 */
#include "platform/base/FormatError.h"
#include "platform/base/Strings.h"
#include "platform/lua/Convert.h"
#include "platform/lua/protobuf/Messages.h"

#include <fmt/format.h>

namespace Trunel::Lua::Protobuf {
namespace {

/// What a parser accepts. It also ends the walk through a table that holds itself.
constexpr int MaxMessageDepth = 100;

void ReadFields(lua_State* lua, int index, pb::Message& message, int depth);

bool IsUtf8(std::string_view text)
{
    // A malformed byte reads as a replacement character, which is three bytes long when it is really there.
    while (!text.empty()) {
        // Has to be asked before TakeCodePoint shortens the text. A lone byte 0xFF gives U+FFFD
        // without starting with its three bytes, so the text is refused.
        const bool isReplacement = text.starts_with("\uFFFD");
        if (Strings::TakeCodePoint(text) == U'\uFFFD' && !isReplacement)
            return false;
    }
    return true;
}

bool IsProto3(const Field& field)
{
    return field.file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3;
}

std::string ReadText(lua_State* lua, int index, const Field& field)
{
    const std::string_view text = Stack::ReadString(lua, index);
    // Proto3 parsers refuse a `string` that is not UTF-8, while a `bytes` field may hold anything.
    if (field.type() == Field::TYPE_STRING && IsProto3(field) && !IsUtf8(text))
        throw Stack::BadValue(index, "the text is not UTF-8");
    return std::string(text);
}

// Text is looked up as a name only, so "3" is not taken for the number 3. A proto3 enumeration is
// open and accepts a number that it does not list; for proto2 the number has to be declared.
int ReadEnum(lua_State* lua, int index, const Field& field)
{
    const pb::EnumDescriptor& type = *field.enum_type();
    if (Stack::IsString(lua, index)) {
        if (const auto* value = type.FindValueByName(Convert<std::string>::Read(lua, index)))
            return value->number();
    } else if (const int number = Convert<int>::Read(lua, index); IsProto3(field) || type.FindValueByNumber(number)) {
        return number;
    }
    throw Stack::BadValue(index, fmt::format("{} is no {}", Stack::ToText(lua, index), type.full_name()));
}

/// Sets a field, or adds to a repeated one.
void ReadItem(lua_State* lua, int index, pb::Message& message, const Field& field, int depth)
{
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, Convert<std::int32_t>::Read(lua, index));
    case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, Convert<std::int64_t>::Read(lua, index));
    case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32, Convert<std::uint32_t>::Read(lua, index));
    case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, Convert<std::uint64_t>::Read(lua, index));
    case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, Convert<double>::Read(lua, index));
    case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, Convert<float>::Read(lua, index));
    case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, Convert<bool>::Read(lua, index));
    case Field::CPPTYPE_ENUM: return store(&R::SetEnumValue, &R::AddEnumValue, ReadEnum(lua, index, field));
    case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString, ReadText(lua, index, field));
    case Field::CPPTYPE_MESSAGE:
        // Creating the inner message already marks the field as set, so an empty table gives a
        // message that is present but empty.
        pb::Message* inner =
            field.is_repeated() ? reflection.AddMessage(&message, &field) : reflection.MutableMessage(&message, &field);
        return ReadFields(lua, index, *inner, depth + 1);
    }
}

void ReadMapEntries(lua_State* lua, pb::Message& message, const Field& field, int depth)
{
    for (Stack::Cursor cursor(lua, -1); cursor.NextEntry();) {
        pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
        // An entry counts as a message of its own, so a message value sits two levels down: from
        // depth 0, the entry is at 1 and the fields of its value at 2.
        ReadItem(lua, -2, entry, *field.message_type()->map_key(), depth + 1);
        ReadItem(lua, -1, entry, *field.message_type()->map_value(), depth + 1);
    }
}

void ReadElements(lua_State* lua, pb::Message& message, const Field& field, int depth)
{
    // All entries are counted first, then the elements are added. {1, 2, x = 3} has three entries
    // but two elements, so it is refused instead of silently losing x.
    int entryCount = 0;
    for (Stack::Cursor cursor(lua, -1); cursor.NextEntry();)
        ++entryCount;
    for (Stack::Cursor cursor(lua, -1); cursor.NextElement();)
        ReadItem(lua, -1, message, field, depth);
    if (message.GetReflection()->FieldSize(message, &field) != entryCount)
        throw Stack::BadValue(-1, "the table is no sequence");
}

/// The value is on top of the stack.
void ReadWholeField(lua_State* lua, pb::Message& message, const Field& field, int depth)
{
    // Lua walks a table in no fixed order, so with two members given the winner would be left to
    // chance. The synthetic oneof around a proto3 `optional` field does not count here.
    const pb::OneofDescriptor* choice = field.real_containing_oneof();
    if (choice && message.GetReflection()->HasOneof(message, choice))
        throw FormatError(fmt::format("{}: more than one field is set", choice->full_name()));
    try {
        if (field.is_map())
            ReadMapEntries(lua, message, field, depth);
        else if (field.is_repeated())
            ReadElements(lua, message, field, depth);
        else
            ReadItem(lua, -1, message, field, depth);
    } catch (const Stack::BadValue& error) {
        // The error describes the value but not the field, so the name is added here, at the field
        // nearest to the bad value.
        throw FormatError(fmt::format("{}: {}", field.full_name(), error.what()));
    }
}

void ReadFields(lua_State* lua, int index, pb::Message& message, int depth)
{
    if (depth > MaxMessageDepth)
        throw FormatError("messages are nested too deeply");
    for (Stack::Cursor cursor(lua, index); cursor.NextEntry();) {
        const std::string name = Stack::ToText(lua, -2);
        const Field* field = message.GetDescriptor()->FindFieldByName(name);
        if (!field)
            throw FormatError(fmt::format("{} has no field '{}'", message.GetTypeName(), name));
        ReadWholeField(lua, message, *field, depth);
    }
}

} // namespace

void ReadMessage(lua_State* lua, int index, pb::Message& message)
{
    ReadFields(lua, index, message, 0);
}

} // namespace Trunel::Lua::Protobuf
