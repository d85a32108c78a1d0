#pragma once

namespace Trunel::Engine {

/// Makes the engine's own components known to scene files.
void RegisterBuiltInTypes();

} // namespace Trunel::Engine
