#include "player/ComponentCatalog.h"

#include "platform/engine/scene/ComponentTypes.h"

namespace Trunel::Player {

void RegisterComponentTypes() {}

} // namespace Trunel::Player
