#pragma once

#include "platform/lua/Api.h"

namespace Trunel::Bindings {

/// Everything that scripts can reach, for Lua::State::Install.
Lua::Api CreateApi();

} // namespace Trunel::Bindings
