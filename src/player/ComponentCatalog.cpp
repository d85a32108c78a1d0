#include "player/ComponentCatalog.h"

#include "platform/engine/scene/ComponentTypes.h"
#include "presentation/sprites/SpriteComponent.h"
#include "ui/sprites/UISpriteComponent.h"

namespace Trunel::Player {

void RegisterComponentTypes()
{
    Engine::ComponentTypes::Register<SpriteComponent, UISpriteComponent>();
}

} // namespace Trunel::Player
