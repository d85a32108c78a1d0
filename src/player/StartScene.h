#pragma once

#include "platform/base/Value.h"

namespace Trunel::Player {

/// Creates the start scene that the app's description asks for, with the runtime's components and the start-up
/// driver. Throws FormatError for a description that is wrong.
void CreateStartScene(const Value& app);

} // namespace Trunel::Player
