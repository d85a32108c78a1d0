/*
 * Puts the 2D map's component, its behaviours, its event data and a table of static functions into
 * the Lua module named Trunel. BindMap2D is the entry point; it opens the module and passes it by
 * reference to four helpers, which register the result types, the component, the two behaviours
 * and the static functions in that order. The component's class binder is handed on in the same
 * way to smaller helpers, so their calls add up to a single Lua class. An entry pairs the name a
 * script uses with a member pointer, a function or a lambda, so the string is the contract with
 * scripts and the C++ name is not.
 */
#include "bindings/CallbacksBinding.h"
#include "bindings/KeyedHandlerBinding.h"
#include "map2d/Map2DComponentUtil.h"

namespace Trunel::Bindings {
namespace {

// The string to expose is a template argument, so the lambdas need no capture and each
// instantiation gets its own getter and setter. With &Map2DStageNames::FloorSceneObjectName, for
// example, both lambdas touch that string alone. Just std::string members of Map2DStageNames fit
// the parameter; a member of another type does not compile.
template <std::string Map2DStageNames::* Name>
void BindStageName(Lua::ClassBinder<Map2DComponent>& map, const char* name)
{
    // Get() is called at each read and write, not once at binding time, so a script sees the value
    // as it stands at that moment. The getter returns a copy of the string, so a change reaches
    // the member only through the setter, which moves the new text in. Since the property is
    // static, it belongs to the class and is shared by whatever uses these names, not kept per
    // map.
    map.StaticProperty(
        name, [] { return Map2DStageNames::Get().*Name; },
        [](std::string value) { Map2DStageNames::Get().*Name = std::move(value); });
}

// A member added to one of these C++ types stays unknown to scripts until a Field entry names it
// here.
void BindResults(Lua::Module& module)
{
    // The strings go in the order callbacks object, success callback, failure callback. All three
    // are plain text, so the compiler does not notice if two of them are swapped.
    BindCallbacks<LoadMap2DCallbacks>(module, "LoadMap2DCallbacks", "LoadMap2DSuccessCallback",
                                      "LoadMap2DFailureCallback");
    BindCallbacks<BindMap2DCameraCallbacks>(module, "BindMap2DCameraCallbacks", "BindMap2DCameraSuccessCallback",
                                            "BindMap2DCameraFailureCallback");

    // The members are named through BindMap2DCameraResult while the class is registered under its
    // event args name, so renaming a member of the result type has to be followed here. Duration
    // exists on success alone; the failure data below has ErrorMessage in its place, and a handler
    // written for both can count on RuntimeSceneAssetName and UserData.
    module.Class<BindMap2DCameraSuccessEventArgs>("BindMap2DCameraSuccessEventArgs")
        .Field("RuntimeSceneAssetName", &BindMap2DCameraResult::RuntimeSceneAssetName)
        .Field("Duration", &BindMap2DCameraResult::Duration)
        .Field("UserData", &BindMap2DCameraResult::UserData);
    module.Class<BindMap2DCameraFailureEventArgs>("BindMap2DCameraFailureEventArgs")
        .Field("RuntimeSceneAssetName", &BindMap2DCameraError::RuntimeSceneAssetName)
        .Field("ErrorMessage", &BindMap2DCameraError::ErrorMessage)
        .Field("UserData", &BindMap2DCameraError::UserData);
    // CullingID says which entry changed and State is one of the Map2DCullingState values
    // registered next, so a script can compare it with those names instead of numbers.
    module.Class<Map2DCullingStateChangeEventArgs>("Map2DCullingStateChangeEventArgs")
        .Field("CullingID", &Map2DCullingChange::CullingID)
        .Field("State", &Map2DCullingChange::State)
        .Field("UserData", &Map2DCullingChange::UserData);
    // The values come from the C++ enumerators, so renumbering them needs no change here. A new
    // enumerator does need its own pair, or scripts have no name for it.
    module.Enum<Map2DCullingState>(
        "Map2DCullingState",
        {{"Unload", Map2DCullingState::Unload}, {"Show", Map2DCullingState::Show}, {"Hide", Map2DCullingState::Hide}});
}

void BindLoadAndCamera(Lua::ClassBinder<Map2DComponent>& map)
{
    // The binder deduces each signature from the member pointer. If the component gained a second
    // LoadMap2D with other parameters, this expression would become ambiguous and need a cast to
    // the wanted signature; the same goes for the other entries that take a member pointer
    // directly.
    map.Method("LoadMap2D", &Map2DComponent::LoadMap2D)
        .Method("ResetMap2D", &Map2DComponent::ResetMap2D)
        .Method("GetRuntimeSceneAssetName", &Map2DComponent::GetRuntimeSceneAssetName)
        .Event("LoadMap2DSuccess", &Map2DComponent::LoadMap2DSuccess)
        .Event("LoadMap2DFailure", &Map2DComponent::LoadMap2DFailure);

    // Two component methods share the Lua name BindCamera: BindMainCamera first, then BindCamera.
    // Scripts therefore know no BindMainCamera, and removing either entry takes one form of the
    // call away from them without a compile error.
    map.Method("BindCamera", &Map2DComponent::BindMainCamera)
        .Method("BindCamera", &Map2DComponent::BindCamera)
        .Method("SetCameraFollowSpeed", &Map2DComponent::SetCameraFollowSpeed)
        .Method("SetCameraOrthSize", &Map2DComponent::SetCameraOrthSize)
        .Event("BindMap2DCameraSuccess", &Map2DComponent::BindMap2DCameraSuccess)
        .Event("BindMap2DCameraFailure", &Map2DComponent::BindMap2DCameraFailure);
}

void BindWalkers(Lua::ClassBinder<Map2DComponent>& map)
{
    // Lua names are case sensitive and these do not follow one pattern: the adding method ends in
    // ByInstanceId, the removing one in ByInstanceID, and the walkable setter in ByInstance.
    // Making the strings uniform would break scripts that call them as they are now.
    map.Method("BindMainWalker", &Map2DComponent::BindMainWalker)
        .Method("BindMainWalkerByInstanceId", &Map2DComponent::BindMainWalkerByInstanceId)
        .Method("AddOtherWalker", &Map2DComponent::AddOtherWalker)
        .Method("AddOtherWalkerByInstanceId", &Map2DComponent::AddOtherWalkerByInstanceId)
        .Method("GetOtherWalkerParentGO", &Map2DComponent::GetOtherWalkerParentGO)
        .Method("RemoveOtherWalker", &Map2DComponent::RemoveOtherWalker)
        .Method("RemoveOtherWalkerByInstanceID", &Map2DComponent::RemoveOtherWalkerByInstanceID)
        .Method("SetOtherWalkable", &Map2DComponent::SetOtherWalkable)
        .Method("SetOtherWalkableByInstance", &Map2DComponent::SetOtherWalkableByInstance);
}

// Each adding method is followed at once by the removing method of the same form: nine pairs,
// eighteen entries. Keep new entries in pairs, so that a script can undo what it added in the same
// terms, be it a grid, an index or a list of indices.
void BindDynamicGrids(Lua::ClassBinder<Map2DComponent>& map)
{
    // Of these pairs, Map2DComponentUtil repeats just the one ending in SceneObjectByInstanceID;
    // for the others a script needs the component itself.
    map.Method("AddDynamicGrids", &Map2DComponent::AddDynamicGrids)
        .Method("RemoveDynamicGrids", &Map2DComponent::RemoveDynamicGrids)
        .Method("AddDynamicGridsSceneObject", &Map2DComponent::AddDynamicGridsSceneObject)
        .Method("RemoveDynamicGridsSceneObject", &Map2DComponent::RemoveDynamicGridsSceneObject)
        .Method("AddDynamicGridsSceneObjectByInstanceID", &Map2DComponent::AddDynamicGridsSceneObjectByInstanceID)
        .Method("RemoveDynamicGridsSceneObjectByInstanceID", &Map2DComponent::RemoveDynamicGridsSceneObjectByInstanceID)
        .Method("AddDynamicBlockGrid", &Map2DComponent::AddDynamicBlockGrid)
        .Method("RemoveDynamicBlockGrid", &Map2DComponent::RemoveDynamicBlockGrid)
        .Method("AddDynamicBlockGridIdx", &Map2DComponent::AddDynamicBlockGridIdx)
        .Method("RemoveDynamicBlockGridIdx", &Map2DComponent::RemoveDynamicBlockGridIdx)
        .Method("AddDynamicBlockGridIdxs", &Map2DComponent::AddDynamicBlockGridIdxs)
        .Method("RemoveDynamicBlockGridIdxs", &Map2DComponent::RemoveDynamicBlockGridIdxs)
        .Method("AddDynamicTransparentGrid", &Map2DComponent::AddDynamicTransparentGrid)
        .Method("RemoveDynamicTransparentGrid", &Map2DComponent::RemoveDynamicTransparentGrid)
        .Method("AddDynamicTransparentGridIdx", &Map2DComponent::AddDynamicTransparentGridIdx)
        .Method("RemoveDynamicTransparentGridIdx", &Map2DComponent::RemoveDynamicTransparentGridIdx)
        .Method("AddDynamicTransparentGridIdxs", &Map2DComponent::AddDynamicTransparentGridIdxs)
        .Method("RemoveDynamicTransparentGridIdxs", &Map2DComponent::RemoveDynamicTransparentGridIdxs);
}

void BindGridQueries(Lua::ClassBinder<Map2DComponent>& map)
{
    // The conversions between position, grid position and grid index are separate entries, and a
    // script chains them when no direct one exists. From a grid index to a position, for example,
    // it calls GetGridPosByGridIdx and then GetPosByGridPos.
    map.Method("GetGridWidthAndHeight", &Map2DComponent::GetGridWidthAndHeight)
        .Method("GetMapRect", &Map2DComponent::GetMapRect)
        .Method("GetGridUnitSize", &Map2DComponent::GetGridUnitSize)
        .Method("GetGridSize", &Map2DComponent::GetGridSize)
        .Method("GetGridPosByScreenPos", &Map2DComponent::GetGridPosByScreenPos)
        .Method("GetGridIdxByPos", &Map2DComponent::GetGridIdxByPos)
        .Method("GetGridPosByPos", &Map2DComponent::GetGridPosByPos)
        .Method("GetPosByGridPos", &Map2DComponent::GetPosByGridPos)
        .Method("GetGridIdxByGridPos", &Map2DComponent::GetGridIdxByGridPos)
        .Method("GetGridPosByGridIdx", &Map2DComponent::GetGridPosByGridIdx)
        .Method("IsBlockGrid", &Map2DComponent::IsBlockGrid)
        .Method("IsBlockGridIdx", &Map2DComponent::IsBlockGridIdx)
        .Method("IsTransparentGrid", &Map2DComponent::IsTransparentGrid)
        .Method("IsTransparentGridIdx", &Map2DComponent::IsTransparentGridIdx)
        .Method("IsGridPosInCameraScene", &Map2DComponent::IsGridPosInCameraScene)
        .Method("IsSceneObjectInCameraSceneByInstanceID", &Map2DComponent::IsSceneObjectInCameraSceneByInstanceID);
}

void BindCulling(Lua::ClassBinder<Map2DComponent>& map)
{
    // There are two ways to add culling data and two state events, one of each marked as being for
    // Lua, but one RemoveCullingData and one RefreshCullingData beside them. Map2DComponentUtil
    // offers the Lua variant alone, together with a pair of functions for its event.
    map.Method("AddCullingData", &Map2DComponent::AddCullingData)
        .Method("AddCullingDataFromLua", &Map2DComponent::AddCullingDataFromLua)
        .Method("RemoveCullingData", &Map2DComponent::RemoveCullingData)
        .Method("RefreshCullingData", &Map2DComponent::RefreshCullingData)
        .Method("RefreshCameraCulling", &Map2DComponent::RefreshCameraCulling)
        .Event("Map2DCullingStateChange", &Map2DComponent::Map2DCullingStateChange)
        .Event("Map2DFromLuaCullingStateChange", &Map2DComponent::Map2DFromLuaCullingStateChange);
}

void BindComponent(Lua::Module& module)
{
    // This binder lives until the end of the function and is passed by reference, so the static
    // properties and the five groups below all extend the class registered here. A second Class
    // call for the same type is not needed to add a group.
    auto map = module.Class<Map2DComponent, QoComponentBase>("Map2DComponent");
    // The template argument picks the C++ string and the text picks the Lua name. Nothing checks
    // that they agree, so a copied line with one half unchanged would compile and expose the wrong
    // string.
    BindStageName<&Map2DStageNames::MapStageSceneObjectName>(map, "MapStageSceneObjectName");
    BindStageName<&Map2DStageNames::FloorSceneObjectName>(map, "FloorSceneObjectName");
    BindStageName<&Map2DStageNames::DecorateSceneObjectName>(map, "DecorateSceneObjectName");
    BindStageName<&Map2DStageNames::WalkerSceneObjectName>(map, "WalkerSceneObjectName");

    BindLoadAndCamera(map);
    BindWalkers(map);
    BindDynamicGrids(map);
    BindGridQueries(map);
    BindCulling(map);
}

void BindBehaviours(Lua::Module& module)
{
    // The position and speed properties have a getter and no setter. A script reads UnitWalkSpeed
    // or GridWalkSpeed as a property but changes it by calling SetUnitWalkSpeed or
    // SetGridWalkSpeed.
    module.Class<Map2DWalkComponent, Engine::Behaviour>("Map2DWalkComponent")
        .Method("WalkTo", &Map2DWalkComponent::WalkTo)
        .Method("WalkDirection", &Map2DWalkComponent::WalkDirection)
        .Method("JumpTo", &Map2DWalkComponent::JumpTo)
        .Method("StopWalk", &Map2DWalkComponent::StopWalk)
        .Method("StopJump", &Map2DWalkComponent::StopJump)
        .Method("SetUnitWalkSpeed", &Map2DWalkComponent::SetUnitWalkSpeed)
        .Method("SetGridWalkSpeed", &Map2DWalkComponent::SetGridWalkSpeed)
        .Method("GetWalkingPathPoints", &Map2DWalkComponent::GetWalkingPathPoints)
        .Method("GetWalkingPathGrids", &Map2DWalkComponent::GetWalkingPathGrids)
        .Property("CurGridX", &Map2DWalkComponent::GetCurGridX)
        .Property("CurGridY", &Map2DWalkComponent::GetCurGridY)
        .Property("CurPosX", &Map2DWalkComponent::GetCurPosX)
        .Property("CurPosY", &Map2DWalkComponent::GetCurPosY)
        .Property("UnitWalkSpeed", &Map2DWalkComponent::GetUnitWalkSpeed)
        .Property("GridWalkSpeed", &Map2DWalkComponent::GetGridWalkSpeed)
        .Event("Map2DWalkStart", &Map2DWalkComponent::Map2DWalkStart)
        .Event("Map2DWalkEnd", &Map2DWalkComponent::Map2DWalkEnd)
        .Event("Map2DGridChange", &Map2DWalkComponent::Map2DGridChange)
        .Event("Map2DDirectionChange", &Map2DWalkComponent::Map2DDirectionChange)
        .Event("Map2DJumpStart", &Map2DWalkComponent::Map2DJumpStart)
        .Event("Map2DJumpEnd", &Map2DWalkComponent::Map2DJumpEnd);

    using Stamp = Map2DDynamicGridsComponent;
    // Stamp is a local shorthand; scripts see the class under the name in the string. The first
    // five properties can be assigned, while GridUnitSize and the two anchor coordinates are given
    // a getter alone.
    module.Class<Stamp, Engine::Behaviour>("Map2DDynamicGridsComponent")
        .Property("GridWidth", &Stamp::GetGridWidth, &Stamp::SetGridWidth)
        .Property("GridHeight", &Stamp::GetGridHeight, &Stamp::SetGridHeight)
        .Property("GridSize", &Stamp::GetGridSize, &Stamp::SetGridSize)
        .Property("PixelsPerUnit", &Stamp::GetPixelsPerUnit, &Stamp::SetPixelsPerUnit)
        .Property("GridFlags", &Stamp::GetGridFlags, &Stamp::SetGridFlags)
        .Property("GridUnitSize", &Stamp::GetGridUnitSize)
        .Property("AnchorGridX", &Stamp::GetAnchorGridX)
        .Property("AnchorGridY", &Stamp::GetAnchorGridY)
        .Method("InitGridFlags", &Stamp::InitGridFlags)
        .Method("UpdateGridFlags", &Stamp::UpdateGridFlags);
}

void BindUtil(Lua::Module& module)
{
    using Util = Map2DComponentUtil;
    // These functions are called on the table and not on a component object. Some names differ
    // from the matching method: WalkTo of the walk component is Map2DWalkTo here, and StopWalk is
    // Map2DStopWalk, while GetWalkingPathGrids and GetCurPosY keep their names. Events appear as
    // pairs of Add and Remove functions, because a table of functions has no event member to
    // subscribe to. StopJump and SetUnitWalkSpeed have no counterpart in this table.
    module.Static("Map2DComponentUtil")
        .Function("LoadMap2D", &Util::LoadMap2D)
        .Function("ResetMap2D", &Util::ResetMap2D)
        .Function("AddLoadMapSuccessCB", &Util::AddLoadMapSuccessCB)
        .Function("RemoveLoadMapSuccessCB", &Util::RemoveLoadMapSuccessCB)
        .Function("AddLoadMapFailCB", &Util::AddLoadMapFailCB)
        .Function("RemoveLoadMapFailCB", &Util::RemoveLoadMapFailCB)
        .Function("SetCameraOrthSize", &Util::SetCameraOrthSize)
        .Function("SetCameraFollowSpeed", &Util::SetCameraFollowSpeed)
        .Function("GetGridWidthAndHeight", &Util::GetGridWidthAndHeight)
        .Function("GetMapRect", &Util::GetMapRect)
        .Function("GetGridSize", &Util::GetGridSize)
        .Function("GetPosByGridPos", &Util::GetPosByGridPos)
        .Function("GetGridPosByPos", &Util::GetGridPosByPos)
        .Function("GetGridPosByGridIdx", &Util::GetGridPosByGridIdx)
        .Function("IsTransparentGrid", &Util::IsTransparentGrid)
        .Function("IsGridPosInCameraScene", &Util::IsGridPosInCameraScene)
        .Function("IsSceneObjectInCameraSceneByInstanceID", &Util::IsSceneObjectInCameraSceneByInstanceID)
        .Function("AddDynamicGridsSceneObjectByInstanceID", &Util::AddDynamicGridsSceneObjectByInstanceID)
        .Function("RemoveDynamicGridsSceneObjectByInstanceID", &Util::RemoveDynamicGridsSceneObjectByInstanceID)
        .Function("AddCullingDataFromLua", &Util::AddCullingDataFromLua)
        .Function("RefreshCullingData", &Util::RefreshCullingData)
        .Function("RemoveCullingData", &Util::RemoveCullingData)
        .Function("AddMap2DFromLuaCullingStateChange", &Util::AddMap2DFromLuaCullingStateChange)
        .Function("RemoveMap2DFromLuaCullingStateChange", &Util::RemoveMap2DFromLuaCullingStateChange)
        .Function("BindMainWalkerByInstanceId", &Util::BindMainWalkerByInstanceId)
        .Function("AddOtherWalkerByInstanceId", &Util::AddOtherWalkerByInstanceId)
        .Function("SetOtherWalkableByInstance", &Util::SetOtherWalkableByInstance)
        .Function("GetOtherWalkerParentGOReturnInstanceID", &Util::GetOtherWalkerParentGOReturnInstanceID)
        .Function("RemoveOtherWalkerByInstanceID", &Util::RemoveOtherWalkerByInstanceID)
        .Function("GetWalkingPathGrids", &Util::GetWalkingPathGrids)
        .Function("GetWalkingPathPoints", &Util::GetWalkingPathPoints)
        .Function("Map2DWalkTo", &Util::Map2DWalkTo)
        .Function("Map2DWalkDirection", &Util::Map2DWalkDirection)
        .Function("Map2DJumpTo", &Util::Map2DJumpTo)
        .Function("Map2DStopWalk", &Util::Map2DStopWalk)
        .Function("Map2DSetGridWalkSpeed", &Util::Map2DSetGridWalkSpeed)
        .Function("GetCurPosY", &Util::GetCurPosY)
        .Function("AddMap2DWalkCB", &Util::AddMap2DWalkCB)
        .Function("RemoveMap2DWalkCB", &Util::RemoveMap2DWalkCB)
        .Function("SetTargetSceneObjectInstanceToMap2DFogComponent",
                  &Util::SetTargetSceneObjectInstanceToMap2DFogComponent)
        .Function("SetTargetDelegateInstanceToMap2DFogComponent", &Util::SetTargetDelegateInstanceToMap2DFogComponent)
        .Function("ResetMap2DFogComponent", &Util::ResetMap2DFogComponent)
        .Function("GetMap2DFogEnable", &Util::GetMap2DFogEnable)
        .Function("SetMap2DFogEnable", &Util::SetMap2DFogEnable);
}

} // namespace

void BindMap2D(Lua::Api& api)
{
    // One module object serves all four helpers, so everything they register shares the Trunel
    // name and two entries must not claim the same class or table name.
    Lua::Module module(api, "Trunel");
    BindResults(module);
    BindComponent(module);
    BindBehaviours(module);
    BindUtil(module);
}

} // namespace Trunel::Bindings
