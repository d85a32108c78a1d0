/*
 * Puts EngineUtil's helpers within reach of Lua scripts by registering them in the module named
 * Trunel. BindEngineUtil makes the module and passes it by reference to seven group functions,
 * which share no other state. A helper ends up as a method of scene objects or transforms, as a
 * function of the EngineUtil table, or as both. Where one C++ function must serve several script
 * forms, templates supply the adapters: BindAccessor for position, rotation and scale, CloneAt for
 * instantiation from loose floats. Nothing but registration happens here; the helpers run later,
 * when a script calls them.
 */
#include "platform/lua/Binder.h"
#include "presentation/QualitySettingComponent.h"
#include "presentation/objects/EngineUtil.h"

namespace Trunel::Bindings {
namespace {

using Engine::SceneObject;
using Engine::Transform;

// Binder for the EngineUtil table. The groups call this again and again instead of passing one
// binder around, so they rely on repeated Static calls with the same name adding to one table. The
// type argument is void because these functions belong to no instance: a script passes the object
// or its id as an ordinary argument.
Lua::ClassBinder<void> Util(Lua::Module& module)
{
    return module.Static("EngineUtil");
}

// Finding and adding components comes in two styles: methods on an object the script already
// holds, and table functions that start from an instance id. A new lookup that should work both
// ways needs an entry in both chains below, since neither is derived from the other.
void BindLookups(Lua::Module& module)
{
    // GetOrAddComponent goes through a lambda, which fixes the bound signature to a scene object
    // and a type pointer and leaves the choice of the C++ function to a normal call. The pointer
    // is passed on unchecked. The other methods are bound by address, which works as long as their
    // names are not overloaded.
    module.Extend<SceneObject>()
        .Method("GetOrAddComponent",
                [](SceneObject& self, const Engine::Type* type) { return EngineUtil::GetOrAddComponent(self, type); })
        .Method("TryAddComponent", &EngineUtil::TryAddComponent)
        .Method("TryGetComponent", &EngineUtil::TryGetComponent)
        .Method("TryGetComponents", &EngineUtil::TryGetComponents)
        .Method("TryGetComponentInChildren", &EngineUtil::TryGetComponentInChildren)
        .Method("TryGetComponentsInChildren", &EngineUtil::TryGetComponentsInChildren);
    module.Extend<Transform>().Method("TryFind", &EngineUtil::TryFind);

    // Some entries have an ampersand and some do not. For a function both spellings give the same
    // pointer, but for a constant that already holds a function pointer, an ampersand would give
    // the address of that constant instead. Look at the declaration in EngineUtil before making
    // the spelling uniform.
    Util(module)
        .Function("GetSceneObjectByInstanceID", &EngineUtil::GetSceneObjectByInstanceID)
        .Function("TryGetComponentByInstanceID", EngineUtil::TryGetComponentByInstanceID)
        .Function("TryGetComponentByInstanceIDReturnInstance", &EngineUtil::TryGetComponentByInstanceIDReturnInstance)
        .Function("GetOrAddComponentByInstanceID", &EngineUtil::GetOrAddComponentByInstanceID)
        .Function("GetOrAddComponentByInstanceIDReturnInstance",
                  &EngineUtil::GetOrAddComponentByInstanceIDReturnInstance)
        .Function("TryAddComponentByInstanceID", EngineUtil::TryAddComponentByInstanceID)
        .Function("TryAddComponentByInstanceIDReturnInstance", &EngineUtil::TryAddComponentByInstanceIDReturnInstance)
        .Function("TryGetComponentsByInstanceID", EngineUtil::TryGetComponentsByInstanceID)
        .Function("TryGetComponentInChildrenByInstanceID", EngineUtil::TryGetComponentInChildrenByInstanceID)
        .Function("TryGetComponentSceneObjectInstanceIDInChildrenByInstanceID",
                  &EngineUtil::TryGetComponentSceneObjectInstanceIDInChildrenByInstanceID)
        .Function("TryGetComponentsInChildrenByInstanceID", EngineUtil::TryGetComponentsInChildrenByInstanceID)
        .Function("TryFindByInstanceID", EngineUtil::TryFindByInstanceID)
        .Function("GetChildSceneObjectInstanceID", &EngineUtil::GetChildSceneObjectInstanceID)
        .Function("TryGetChildComponentByInstanceIDReturnInstance",
                  &EngineUtil::TryGetChildComponentByInstanceIDReturnInstance)
        .Function("TryGetComponentsInAChildrenByInstanceID", &EngineUtil::TryGetComponentsInAChildrenByInstanceID)
        .Function("TryFindSceneObject", &EngineUtil::TryFindSceneObject)
        .Function("TryFindSceneObjectReturnInstanceID", &EngineUtil::TryFindSceneObjectReturnInstanceID)
        .Function("TryFindTransform", &EngineUtil::TryFindTransform);
}

/// As a method of transforms and of scene objects, and as a function of an instance id.
template <auto Accessor>
void BindAccessor(Lua::Module& module, const char* name, const char* nameByID)
{
    // The accessor works on a transform, so here it is registered as it is, without an adapter.
    module.Extend<Transform>().Method(name, Accessor);
    // Same script name as on the transform, so a script can write SetPos on either kind of object.
    // The accessor is a template argument, which makes the adapter a separate instantiation per
    // accessor, with nothing to capture or store at run time.
    module.Extend<SceneObject>().Method(name, OnSceneObject<Accessor>);
    // The table version needs its own name because an id carries no type to hang a method on. The
    // compiler does not compare the two names with each other or with the accessor, so a copied
    // line with a stale string still builds.
    Util(module).Function(nameByID, ByInstanceID<Accessor>);
}

// One line here yields three script entries. The first gives SetPos on transforms, SetPos on scene
// objects and SetPosByInstanceID in the table; the fourteen calls together make 42. An accessor
// passed this way must not be overloaded, because an auto template parameter cannot choose between
// overloads.
void BindAccessors(Lua::Module& module)
{
    BindAccessor<EngineUtil::SetPos>(module, "SetPos", "SetPosByInstanceID");
    BindAccessor<EngineUtil::GetPos>(module, "GetPos", "GetPosByInstanceID");
    BindAccessor<EngineUtil::SetLocalPos>(module, "SetLocalPos", "SetLocalPosByInstanceID");
    BindAccessor<EngineUtil::GetLocalPos>(module, "GetLocalPos", "GetLocalPosByInstanceID");
    BindAccessor<EngineUtil::SetRotation>(module, "SetRotation", "SetRotationByInstanceID");
    BindAccessor<EngineUtil::GetRotation>(module, "GetRotation", "GetRotationByInstanceID");
    BindAccessor<EngineUtil::SetLocalRotation>(module, "SetLocalRotation", "SetLocalRotationByInstanceID");
    BindAccessor<EngineUtil::GetLocalRotation>(module, "GetLocalRotation", "GetLocalRotationByInstanceID");
    BindAccessor<EngineUtil::SetRotationWithEuler>(module, "SetRotationWithEuler", "SetRotationWithEulerByInstanceID");
    BindAccessor<EngineUtil::GetRotationWithEuler>(module, "GetRotationWithEuler", "GetRotationWithEulerByInstanceID");
    BindAccessor<EngineUtil::SetLocalRotationWithEuler>(module, "SetLocalRotationWithEuler",
                                                        "SetLocalRotationWithEulerByInstanceID");
    BindAccessor<EngineUtil::GetLocalRotationWithEuler>(module, "GetLocalRotationWithEuler",
                                                        "GetLocalRotationWithEulerByInstanceID");
    BindAccessor<EngineUtil::SetLocalScale>(module, "SetLocalScale", "SetLocalScaleByInstanceID");
    BindAccessor<EngineUtil::GetLocalScale>(module, "GetLocalScale", "GetLocalScaleByInstanceID");
    // These two bypass BindAccessor, so they exist in the table by instance id and get no method
    // form on transforms or scene objects from this group.
    Util(module)
        .Function("SetUpPositionByInstanceID", EngineUtil::SetUpPositionByInstanceID)
        .Function("GetUpPositionByInstanceID", EngineUtil::GetUpPositionByInstanceID);
}

/// With the position and the rotation as separate floats.
template <auto Clone>
decltype(auto) CloneAt(const SceneObject& original, Transform* parent, float x, float y, float z, float rotationX,
                       float rotationY, float rotationZ, float rotationW)
{
    // The script gives the rotation as x, y, z, w, while the Quaternion constructor is called with
    // w first. Floats 0, 0, 0, 1 therefore become Quaternion(1, 0, 0, 0); passing them straight
    // through would give a different rotation. Clone is called through a pointer, where default
    // arguments do not apply, so all four arguments are spelled out. The parent is handed on
    // without a null check.
    return Clone(original, parent, {x, y, z}, Quaternion(rotationW, rotationX, rotationY, rotationZ));
}

// Creating, destroying, naming and parenting objects. Constraint sources are offered both as scene
// object methods and by instance id, so a change to one form usually needs the same change in the
// other.
void BindHierarchy(Lua::Module& module)
{
    // The strings are the names scripts use, and the compiler cannot see those uses.
    // RemocePositionConstraintSource must keep this exact spelling here and in its ByInstanceID
    // form, or existing script calls stop finding it.
    module.Extend<SceneObject>()
        .Method("SetParentConstraintSource", &EngineUtil::SetParentConstraintSource)
        .Method("RemoveParentConstraintSource", &EngineUtil::RemoveParentConstraintSource)
        .Method("SetPositionConstraintSource", &EngineUtil::SetPositionConstraintSource)
        .Method("RemocePositionConstraintSource", &EngineUtil::RemocePositionConstraintSource);

    // Instantiate and InstantiateReturnInstanceID are registered twice under one name. The direct
    // form takes four arguments and the CloneAt form nine: original, parent, three floats of
    // position and four of rotation. That difference in count keeps the two apart, so a change to
    // either parameter list should preserve it.
    Util(module)
        .Function("Instantiate", &EngineUtil::Instantiate)
        .Function("Instantiate", &CloneAt<&EngineUtil::Instantiate>)
        .Function("InstantiateReturnInstanceID", &EngineUtil::InstantiateReturnInstanceID)
        .Function("InstantiateReturnInstanceID", &CloneAt<&EngineUtil::InstantiateReturnInstanceID>)
        .Function("InstantiateDefault", &EngineUtil::InstantiateDefault)
        .Function("InstantiateDefaultReturnInstanceID", &EngineUtil::InstantiateDefaultReturnInstanceID)
        .Function("CreateSceneObject", &EngineUtil::CreateSceneObject)
        .Function("CreateSceneObjectReturnInstanceID", &EngineUtil::CreateSceneObjectReturnInstanceID)
        .Function("CreateSceneObjectInTransform", &EngineUtil::CreateSceneObjectInTransform)
        .Function("DestroyLuaSceneObject", &EngineUtil::DestroyLuaSceneObject)
        .Function("GetLuaSceneObjectByInstanceID", &EngineUtil::GetLuaSceneObjectByInstanceID)
        .Function("GetLuaTransformByInstanceID", &EngineUtil::GetLuaTransformByInstanceID)
        .Function("GetLuaTransformScaleByInstanceID", &EngineUtil::GetLuaTransformScaleByInstanceID)
        .Function("SetActiveByInstanceID", &EngineUtil::SetActiveByInstanceID)
        .Function("GetActiveByInstanceID", &EngineUtil::GetActiveByInstanceID)
        .Function("SetSceneObjectNameByInstanceID", &EngineUtil::SetSceneObjectNameByInstanceID)
        .Function("GetSceneObjectNameByInstanceID", &EngineUtil::GetSceneObjectNameByInstanceID)
        .Function("SetSceneObjectLayerByInstanceID", EngineUtil::SetSceneObjectLayerByInstanceID)
        .Function("GetSceneObjectLayerByInstanceID", &EngineUtil::GetSceneObjectLayerByInstanceID)
        .Function("CompareTagByInstanceID", &EngineUtil::CompareTagByInstanceID)
        .Function("SetSceneObjectParent", &EngineUtil::SetSceneObjectParent)
        .Function("SetSceneObjectParentByInstanceID", EngineUtil::SetSceneObjectParentByInstanceID)
        .Function("SetSceneObjectParentByInstanceIDWithInstanceID",
                  &EngineUtil::SetSceneObjectParentByInstanceIDWithInstanceID)
        .Function("RemoveSceneObjectParent", &EngineUtil::RemoveSceneObjectParent)
        .Function("RemoveSceneObjectParentByInstanceID", EngineUtil::RemoveSceneObjectParentByInstanceID)
        .Function("SetParentConstraintSourceByInstanceID", &EngineUtil::SetParentConstraintSourceByInstanceID)
        .Function("RemoveParentConstraintSourceByInstanceID", EngineUtil::RemoveParentConstraintSourceByInstanceID)
        .Function("SetPositionConstraintSourceByInstanceID", &EngineUtil::SetPositionConstraintSourceByInstanceID)
        .Function("RemocePositionConstraintSourceByInstanceID", EngineUtil::RemocePositionConstraintSourceByInstanceID);
}

// Six operations, each registered as a pair: one plain entry and one with the ByInstanceID suffix,
// twelve in all. A new operation needs two lines to keep the pattern.
void BindAudioHelpers(Lua::Module& module)
{
    Util(module)
        .Function("PlayAudio", &EngineUtil::PlayAudio)
        .Function("PlayAudioByInstanceID", EngineUtil::PlayAudioByInstanceID)
        .Function("StopAudio", &EngineUtil::StopAudio)
        .Function("StopAudioByInstanceID", EngineUtil::StopAudioByInstanceID)
        .Function("PauseAudio", &EngineUtil::PauseAudio)
        .Function("PauseAudioByInstanceID", EngineUtil::PauseAudioByInstanceID)
        .Function("ResumeAudio", &EngineUtil::ResumeAudio)
        .Function("ResumeAudioByInstanceID", EngineUtil::ResumeAudioByInstanceID)
        .Function("SetAudioPitch", &EngineUtil::SetAudioPitch)
        .Function("SetAudioPitchByInstanceID", EngineUtil::SetAudioPitchByInstanceID)
        .Function("SetAudioVolume", &EngineUtil::SetAudioVolume)
        .Function("SetAudioVolumeByInstanceID", EngineUtil::SetAudioVolumeByInstanceID);
}

void BindRenderHelpers(Lua::Module& module)
{
    using Name = std::string_view;
    // SetSceneObjectSortingLayer is overloaded in C++, so its bare address would be ambiguous.
    // Lua::Select names the parameter types of the wanted overload: a scene object and a name, or
    // two names. Both share one script name, and the first argument, object or string, tells them
    // apart. If a parameter type changes in EngineUtil, the matching Select must change with it.
    Util(module)
        .Function("GetTexture2DLoadImage", &EngineUtil::GetTexture2DLoadImage)
        .Function("SetSprite", &EngineUtil::SetSprite)
        .Function("SetSceneObjectSortingLayer",
                  Lua::Select<SceneObject&, Name>(&EngineUtil::SetSceneObjectSortingLayer))
        .Function("SetSceneObjectSortingLayer", Lua::Select<Name, Name>(&EngineUtil::SetSceneObjectSortingLayer))
        .Function("SetSceneObjectSortingLayerByInstanceID", &EngineUtil::SetSceneObjectSortingLayerByInstanceID)
        .Function("SetRecurseSceneObjectSortingLayer", &EngineUtil::SetRecurseSceneObjectSortingLayer)
        .Function("SetRecurseSceneObjectSortingLayerByInstanceID",
                  EngineUtil::SetRecurseSceneObjectSortingLayerByInstanceID)
        .Function("SetRecurseSceneObjectSortingOrderByInstanceID",
                  &EngineUtil::SetRecurseSceneObjectSortingOrderByInstanceID)
        .Function("SetRecurseMeshEnabled", &EngineUtil::SetRecurseMeshEnabled)
        .Function("SetRecurseMeshEnabledByInstanceID", &EngineUtil::SetRecurseMeshEnabledByInstanceID)
        .Function("SetColor", &EngineUtil::SetColor)
        .Function("SetSpriteRenderColor", &EngineUtil::SetSpriteRenderColor)
        .Function("SetSkeletonRenderColor", EngineUtil::SetSkeletonRenderColor)
        .Function("SetSceneObjectSpriteRenderColor", &EngineUtil::SetSceneObjectSpriteRenderColor)
        .Function("SetSceneObjectSpriteRenderColorByInstanceID",
                  EngineUtil::SetSceneObjectSpriteRenderColorByInstanceID)
        .Function("SetSpriteRenderColorByInstanceID", EngineUtil::SetSpriteRenderColorByInstanceID)
        .Function("CameraRenderTexture", &EngineUtil::CameraRenderTexture)
        .Function("CreateScreenRenderTexture", &EngineUtil::CreateScreenRenderTexture)
        .Function("CaptureCameraToRenderTexture", &EngineUtil::CaptureCameraToRenderTexture);
}

void BindPhysicsHelpers(Lua::Module& module)
{
    // The raycast variants are registered under separate names and not as overloads, so the script
    // picks the kind of result by the function it calls and not by its arguments.
    Util(module)
        .Function("CameraScreenPointRaycast", &EngineUtil::CameraScreenPointRaycast)
        .Function("CameraScreenPointRaycastColliderID", &EngineUtil::CameraScreenPointRaycastColliderID)
        .Function("CameraScreenPointRaycastColliderName", &EngineUtil::CameraScreenPointRaycastColliderName)
        .Function("CameraScreenPointRaycastCollideData", &EngineUtil::CameraScreenPointRaycastCollideData)
        .Function("CameraScreenPointRaycastAllColliderIDs", &EngineUtil::CameraScreenPointRaycastAllColliderIDs)
        .Function("CameraScreenPointRaycastAllColliderNames", &EngineUtil::CameraScreenPointRaycastAllColliderNames)
        .Function("CameraScreenPointRaycastAllColliderDatas", &EngineUtil::CameraScreenPointRaycastAllColliderDatas)
        .Function("CameraScreenPointToRay", &EngineUtil::CameraScreenPointToRay)
        .Function("SetCapsuleColliderParams", &EngineUtil::SetCapsuleColliderParams)
        .Function("SetCapsuleColliderEnabled", &EngineUtil::SetCapsuleColliderEnabled)
        .Function("SetCapsuleColliderEnabledByInstance", &EngineUtil::SetCapsuleColliderEnabledByInstance)
        .Function("SetBoxColliderParams", &EngineUtil::SetBoxColliderParams)
        .Function("SetBoxColliderParamsByInstance", EngineUtil::SetBoxColliderParamsByInstance)
        .Function("SetBoxColliderEnabled", &EngineUtil::SetBoxColliderEnabled)
        .Function("SetBoxColliderEnabledByInstance", &EngineUtil::SetBoxColliderEnabledByInstance);
}

void BindOddsAndEnds(Lua::Module& module)
{
    // Helpers that fit none of the other groups. They share nothing with one another except the
    // table they are put in.
    Util(module)
        .Function("GetHeadVersion", &EngineUtil::GetHeadVersion)
        .Function("MD5", &EngineUtil::MD5)
        .Function("GetRotatePosition", &EngineUtil::GetRotatePosition)
        .Function("OpenURL", &EngineUtil::OpenURL)
        .Function("GetApplicationPath", &EngineUtil::GetApplicationPath)
        .Function("GC", &EngineUtil::GC)
        .Function("GetRegion", &EngineUtil::GetRegion)
        .Function("SetLocalization", &EngineUtil::SetLocalization)
        .Function("SetQualityRenderScaling", &EngineUtil::SetQualityRenderScaling)
        .Function("GetMaterialPropertyBlockByFloat", &EngineUtil::GetMaterialPropertyBlockByFloat)
        .Function("GetFileList", &EngineUtil::GetFileList);

    // Unlike SceneObject and Transform, which are extended, this class is registered here in full.
    // Its base, QoComponentBase, is registered by BindCore in the kernel bindings.
    // CurrentRenderScale is given a getter and no setter; a script changes the scale through
    // SetRenderScale.
    module.Class<QualitySettingComponent, QoComponentBase>("QualitySettingComponent")
        .Method("SetRenderScale", &QualitySettingComponent::SetRenderScale)
        .Property("CurrentRenderScale", &QualitySettingComponent::GetCurrentRenderScale);
}

} // namespace

// Entry point for this set of bindings. No script name is registered by two different groups, so
// the order of the calls below does not decide which function a name reaches. Keep that true when
// adding entries, or an accidental overload may appear.
void BindEngineUtil(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindLookups(module);
    BindAccessors(module);
    BindHierarchy(module);
    BindAudioHelpers(module);
    BindRenderHelpers(module);
    BindPhysicsHelpers(module);
    BindOddsAndEnds(module);
}

} // namespace Trunel::Bindings
