/*
 * Exposes the battle's components to scripts in the "Trunel" module. BindBattle opens the module
 * once and hands it to three helpers, for units, for gestures and the camera, and for tweens. Each
 * name in quotes is what scripts write, so it can't change without them, while the C++ member
 * behind it can.
 */
#include "bindings/Forwarded.h"
#include "platform/lua/Binder.h"
#include "platform/uikit/elements/Element.h"
#include "presentation/battle/LuaCollider.h"
#include "presentation/battle/LuaSwipeGesture.h"
#include "presentation/battle/Map2DWalkCameraComponent.h"
#include "presentation/battle/ZtGameUtil.h"
#include "presentation/battle/ZtTweenComponent.h"
#include "presentation/battle/ZtWarUnitMoveComponent.h"

namespace Trunel::Bindings {
namespace {

using namespace ViDeva;
using Engine::Behaviour;

void BindUnits(Lua::Module& module)
{
    module.Class<LuaCollider, Behaviour>("LuaCollider")
        .Method("AttachLua", &LuaCollider::AttachLua)
        .Method("DetachLua", &LuaCollider::DetachLua);

    using CheckState = ZtWarUnitMoveCheckState;
    // Scripts get the states by name, so a new state in the C++ enum stays unknown to them until
    // it is listed here.
    module.Enum<CheckState>(
        "ZtWarUnitMoveCheckState",
        {{"None", CheckState::None}, {"LessPosY", CheckState::LessPosY}, {"TargetPos", CheckState::TargetPos}});
    using Mover = ZtWarUnitMoveComponent;
    // The three setters stand for the three states above. OnMoveArrived is bound as an event,
    // unlike the gesture's callbacks below, which are plain methods.
    module.Class<Mover, Behaviour>("ZtWarUnitMoveComponent")
        .Property("velocity", &Mover::GetVelocity, &Mover::SetVelocity)
        .Method("SetNoCheckState", &Mover::SetNoCheckState)
        .Method("SetCheckLessPosY", &Mover::SetCheckLessPosY)
        .Method("SetCheckTargetPos", &Mover::SetCheckTargetPos)
        .Event("OnMoveArrived", &Mover::OnMoveArrived);

    module.Static("ZtGameUtil").Function("OverlapSphereUnitIDs", &ZtGameUtil::OverlapSphereUnitIDs);
}

void BindBattleView(Lua::Module& module)
{
    module.Class<LuaSwipeGesture, Behaviour>("LuaSwipeGesture")
        .Method("AttachLua", &LuaSwipeGesture::AttachLua)
        .Method("DetachLua", &LuaSwipeGesture::DetachLua)
        .Method("GetGesture", &LuaSwipeGesture::GetGesture)
        .Method("OnBegin", &LuaSwipeGesture::OnBegin)
        .Method("OnEnd", &LuaSwipeGesture::OnEnd)
        .Method("OnMove", &LuaSwipeGesture::OnMove)
        .Method("OnAction", &LuaSwipeGesture::OnAction);

    using Follower = Map2DWalkCameraComponent;
    // The camera's size and position have getters only. Scripts influence it through BoundTarget
    // and SetMapSize.
    module.Class<Follower, Behaviour>("Map2DWalkCameraComponent")
        .Method("BoundTarget", &Follower::BoundTarget)
        .Method("SetMapSize", &Follower::SetMapSize)
        .Property("CameraHalfWidth", &Follower::GetCameraHalfWidth)
        .Property("CameraHalfHeight", &Follower::GetCameraHalfHeight)
        .Property("CameraPos", &Follower::GetCameraPos);
}

// Joins the getter of the component's manager with a method of that manager. Scripts can then call
// on the component what the manager implements, without the manager being bound as a class here.
template <auto Method>
constexpr auto OfZtManager = Forwarded<&ZtTweenComponent::GetZtTweenManager, Method>;

void BindBattleTweens(Lua::Module& module)
{
    // Each method has to go through OfZtManager, as it belongs to ZtTweenManager and not to the
    // class that is bound. Naming it directly would bind it to the wrong type of object.
    module.Class<ZtTweenComponent, TweenComponent>("ZtTweenComponent")
        .Method("RegisterPopTipsTween", OfZtManager<&ZtTweenManager::RegisterPopTipsTween>)
        .Method("RegisterSequenceOnHitTween", OfZtManager<&ZtTweenManager::RegisterSequenceOnHitTween>)
        .Method("RegisterSkeletonOnHitMaterialTween", OfZtManager<&ZtTweenManager::RegisterSkeletonOnHitMaterialTween>)
        .Method("UnRegisterSkeletonOnHitMaterialTween",
                OfZtManager<&ZtTweenManager::UnRegisterSkeletonOnHitMaterialTween>)
        .Method("RegisterSkeletonOnHitScaleTween", OfZtManager<&ZtTweenManager::RegisterSkeletonOnHitScaleTween>)
        .Method("RegisterForceMoveTween", OfZtManager<&ZtTweenManager::RegisterForceMoveTween>)
        .Method("RegisterBornMoveTween", OfZtManager<&ZtTweenManager::RegisterBornMoveTween>);
}

} // namespace

void BindBattle(Lua::Api& api)
{
    // BindEffects opens a module of the same name, so class names must differ between the two.
    Lua::Module module(api, "Trunel");
    BindUnits(module);
    BindBattleView(module);
    BindBattleTweens(module);
}

} // namespace Trunel::Bindings
