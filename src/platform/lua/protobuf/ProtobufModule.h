#pragma once

struct lua_State;

/// Opens the module "protobuf.c", which has schemas of its own:
///
///     register(descriptorSetBytes) -> true
///     encode(typeName, table)      -> bytes
///     decode(typeName, bytes)      -> table
///
/// For bad input each returns nil and a message.
int luaopen_protobuf_c(lua_State* lua);
