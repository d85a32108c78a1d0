/*
 * Builds Lua tables from protobuf messages by reflection, so it needs no generated classes.
 * PushMessage walks the fields that the type declares, skips those for which HasValue is false and
 * stores the rest under their names. PushItem calls PushMessage again for a nested message, so the
 * two recurse as deep as the message goes.
 */
#include "platform/lua/Convert.h"
#include "platform/lua/protobuf/Messages.h"

namespace Trunel::Lua::Protobuf {
namespace {

/// The value of a field, or that at `position` of a repeated one.
void PushItem(lua_State* lua, const pb::Message& message, const Field& field, int position = 0)
{
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    // Reflection has separate getters for single and repeated fields, so both are passed; the
    // position matters only to the latter.
    const auto push = [&](auto get, auto getAt) {
        PushAll(lua, field.is_repeated() ? (reflection.*getAt)(message, &field, position)
                                         : (reflection.*get)(message, &field));
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return push(&R::GetInt32, &R::GetRepeatedInt32);
    case Field::CPPTYPE_INT64: return push(&R::GetInt64, &R::GetRepeatedInt64);
    case Field::CPPTYPE_UINT32: return push(&R::GetUInt32, &R::GetRepeatedUInt32);
    case Field::CPPTYPE_UINT64: return push(&R::GetUInt64, &R::GetRepeatedUInt64);
    case Field::CPPTYPE_DOUBLE: return push(&R::GetDouble, &R::GetRepeatedDouble);
    case Field::CPPTYPE_FLOAT: return push(&R::GetFloat, &R::GetRepeatedFloat);
    case Field::CPPTYPE_BOOL: return push(&R::GetBool, &R::GetRepeatedBool);
    // Reads the plain number, so a value that the schema does not list still comes through.
    case Field::CPPTYPE_ENUM: return push(&R::GetEnumValue, &R::GetRepeatedEnumValue);
    case Field::CPPTYPE_STRING: return push(&R::GetString, &R::GetRepeatedString);
    case Field::CPPTYPE_MESSAGE:
        return PushMessage(lua, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, position)
                                                    : reflection.GetMessage(message, &field));
    }
}

void PushMapEntries(lua_State* lua, const pb::Message& message, const Field& field)
{
    const int count = message.GetReflection()->FieldSize(message, &field);
    Stack::PushTable(lua, 0, count);
    for (int i = 0; i < count; ++i) {
        // Reflection shows a map as a repeated field of entry messages, each with a key and a
        // value field.
        const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
        PushItem(lua, entry, *field.message_type()->map_key());
        PushItem(lua, entry, *field.message_type()->map_value());
        Stack::SetEntry(lua);
    }
}

void PushElements(lua_State* lua, const pb::Message& message, const Field& field)
{
    const int count = message.GetReflection()->FieldSize(message, &field);
    Stack::PushTable(lua, count, 0);
    for (int i = 0; i < count; ++i) {
        PushItem(lua, message, field, i);
        Stack::SetElement(lua, i + 1);
    }
}

// True for a repeated field or a map even when it is empty, as these have no presence, so Lua gets
// an empty table. An unset proto2 `int32` with a default of 5 gives 5, and without a default is
// left out. An unset member of a oneof is left out despite its default: the table could otherwise
// show several choices, which ReadWholeField refuses on the way back.
bool HasValue(const pb::Message& message, const Field& field)
{
    return !field.has_presence() || message.GetReflection()->HasField(message, &field) ||
           (field.has_default_value() && !field.containing_oneof());
}

} // namespace

void PushMessage(lua_State* lua, const pb::Message& message)
{
    const pb::Descriptor& type = *message.GetDescriptor();
    Stack::PushTable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        if (!HasValue(message, field))
            continue;
        Stack::PushString(lua, field.name());
        if (field.is_map())
            PushMapEntries(lua, message, field);
        else if (field.is_repeated())
            PushElements(lua, message, field);
        else
            PushItem(lua, message, field);
        Stack::SetEntry(lua);
    }
}

} // namespace Trunel::Lua::Protobuf
