#include "player/ComponentCatalog.h"

#include "platform/engine/scene/ComponentTypes.h"
#include "platform/uikit/stage/StageCamera.h"
#include "platform/uikit/stage/UIPanel.h"
#include "platform/tween/TweenPreset.h"
#include "presentation/collider/ColliderTriggerComponent.h"
#include "presentation/sprites/SpriteComponent.h"
#include "ui/sprites/UISpriteComponent.h"

namespace Trunel::Player {

void RegisterComponentTypes()
{
    Engine::ComponentTypes::Register<SpriteComponent, UISpriteComponent>();
    Engine::ComponentTypes::Register<UiKit::StageCamera, UiKit::UIPanel>();
    Engine::ComponentTypes::Register<Tweens::TweenPreset, ColliderTriggerComponent>();
}

} // namespace Trunel::Player
