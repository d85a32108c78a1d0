#pragma once

namespace Trunel::Player {

/// Makes the components above the engine known to scene and template files.
void RegisterComponentTypes();

} // namespace Trunel::Player
