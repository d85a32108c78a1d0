#include "player/ComponentCatalog.h"

#include "map2d/decorate/Map2DDecorateComponent.h"
#include "map2d/fog/MAP2DFogRenderTarget.h"
#include "map2d/path/Map2DDynamicGridsComponent.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/tween/TweenPreset.h"
#include "platform/uikit/stage/StageCamera.h"
#include "platform/uikit/stage/UIPanel.h"
#include "presentation/collider/ColliderTriggerComponent.h"
#include "presentation/sprites/SpriteComponent.h"
#include "ui/loading/FirstLoadingView.h"
#include "ui/sprites/UISpriteComponent.h"

namespace Trunel::Player {

void RegisterComponentTypes()
{
    Engine::ComponentTypes::Register<SpriteComponent, UISpriteComponent>();
    Engine::ComponentTypes::Register<UiKit::StageCamera, UiKit::UIPanel>();
    Engine::ComponentTypes::Register<Tweens::TweenPreset, ColliderTriggerComponent>();
    Engine::ComponentTypes::Register<Map2DDecorateComponent, Map2DDecorateCollider, Map2DDynamicGridsComponent,
                                     MAP2DFogRenderTarget>();
    Engine::ComponentTypes::Register<FirstLoadingView, SpriteComponent, UISpriteComponent>();
}

} // namespace Trunel::Player
