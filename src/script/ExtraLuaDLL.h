#pragma once

#include "platform/lua/protobuf/ProtobufModule.h"

namespace Trunel {

/// The openers of the built-in modules.
class ExtraLuaDLL {
public:
    static int LoadProtobuf(lua_State* lua) { return luaopen_protobuf_c(lua); }
};

} // namespace Trunel
