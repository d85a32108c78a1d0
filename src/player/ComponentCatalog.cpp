/*
 * Tells the engine's registries which component classes, render feature and data formats from the
 * higher layers may appear in scene and template files. It keeps no state of its own: each class
 * is a template argument of a Register call, so a new one needs its header included and its name
 * added to a list. This has to run before the start scene is created, because loading that scene
 * may already need these types. Components that the player adds in code, such as those of the
 * runtime object, are not listed.
 */
#include "player/ComponentCatalog.h"

#include "map2d/decorate/Map2DDecorateComponent.h"
#include "map2d/fog/MAP2DFogRenderTarget.h"
#include "map2d/path/Map2DDynamicGridsComponent.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/tween/TweenPreset.h"
#include "platform/uikit/stage/StageCamera.h"
#include "platform/uikit/stage/UIPanel.h"
#include "presentation/battle/LuaCollider.h"
#include "presentation/battle/LuaSwipeGesture.h"
#include "presentation/battle/Map2DWalkCameraComponent.h"
#include "presentation/battle/ZtWarUnitMoveComponent.h"
#include "presentation/collider/ColliderTriggerComponent.h"
#include "presentation/effects/Beams.h"
#include "presentation/effects/Billboards.h"
#include "presentation/effects/Curve.h"
#include "presentation/effects/CustomRenderPassFeature.h"
#include "presentation/effects/ParticleControls.h"
#include "presentation/effects/RendererControls.h"
#include "presentation/effects/TweenChain.h"
#include "presentation/skeleton/SkeletonMixSkinComponent.h"
#include "presentation/sprites/SpriteComponent.h"
#include "presentation/tools/AnimCurve.h"
#include "presentation/tools/EffectPlayer.h"
#include "ui/loading/FirstLoadingView.h"
#include "ui/sprites/UISpriteComponent.h"

namespace Trunel::Player {
namespace {

// The using directive for ViDeva holds in this body alone, so a name from that namespace needs its
// qualifier if it is moved to the function below.
void RegisterEffectAndBattleTypes()
{
    using namespace ViDeva;
    Engine::ComponentTypes::Register<ChainLightning, DagonEffect, HolyLightEffect, TweenChain>();
    Engine::ComponentTypes::Register<BillboardYZ, BillboardYZColor, MeshRendererSorting, UVscroll>();
    Engine::ComponentTypes::Register<MyParticleSystemComponent, SetSeedParticles, AnimCurve, EffectPlayer>();
    Engine::ComponentTypes::Register<LuaCollider, LuaSwipeGesture, Map2DWalkCameraComponent, ZtWarUnitMoveComponent>();
    // A render feature goes into a registry of its own, apart from the one for components.
    Engine::RenderFeatures::Register<CustomRenderPassFeature>();
    Curve::RegisterFormat();
}

} // namespace

void RegisterComponentTypes()
{
    RegisterEffectAndBattleTypes();
    Skeletons::SkeletonData::RegisterFormat();
    Engine::ComponentTypes::Register<Skeletons::SkeletonAnimation, SkeletonEx::SkeletonMixSkinComponent>();
    Engine::ComponentTypes::Register<SpriteComponent, UISpriteComponent>();
    Engine::ComponentTypes::Register<UiKit::StageCamera, UiKit::UIPanel>();
    Engine::ComponentTypes::Register<Tweens::TweenPreset, ColliderTriggerComponent>();
    Engine::ComponentTypes::Register<Map2DDecorateComponent, Map2DDecorateCollider, Map2DDynamicGridsComponent,
                                     MAP2DFogRenderTarget>();
    Engine::ComponentTypes::Register<FirstLoadingView, SpriteComponent, UISpriteComponent>();
}

} // namespace Trunel::Player
