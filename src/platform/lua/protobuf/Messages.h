#pragma once

// What this folder's sources share. No header includes this one.

#include <google/protobuf/message.h>

struct lua_State;

/// A message is a table of its fields by name, a repeated field a sequence, and a map a table. An enumeration is an
/// integer, and an unsigned 64-bit integer shares its bits with Lua's signed one.
namespace Trunel::Lua::Protobuf {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// An enumeration may also be given by name. Throws for an unknown field, and for a value that does not fit its field.
void ReadMessage(lua_State* lua, int index, pb::Message& message);

/// A field that the message lacks is nil where the schema can tell it from a zero and declares no default.
void PushMessage(lua_State* lua, const pb::Message& message);

} // namespace Trunel::Lua::Protobuf
