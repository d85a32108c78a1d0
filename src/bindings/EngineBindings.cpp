/*
 * Exposes the engine's core to scripts in the "Engine" module: objects and assets, scene objects,
 * components, and the host's time, screen and application. BindEngine opens one module and passes
 * it through the four helpers. Classes follow the C++ hierarchy, from Object to Component to
 * Behaviour, so a member is bound once, at the class that introduces it. A property with one
 * accessor is for reading, and one with two can be set as well.
 */
#include "platform/engine/animation/FloatCurve.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/lua/Binder.h"

namespace Trunel::Bindings {
namespace {

using namespace Engine;

void BindObjects(Lua::Module& module)
{
    // IsAlive, Destroy and DestroyImmediate are functions that take a handle, not methods on an
    // object. A script may still hold an object that has been destroyed, and a handle can express
    // that: IsAlive just turns it into a bool, where a method would need a live object to be
    // called on.
    module.Class<Object>("Object")
        .StaticProperty("LiveCount", &Object::GetLiveCount)
        .Property("Name", &Object::GetName, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .Function("IsAlive", [](Handle<Object> object) { return static_cast<bool>(object); })
        .Function("Destroy", [](Handle<Object> object) { Destroy(object.Get()); })
        .Function("DestroyImmediate", [](Handle<Object> object) { DestroyImmediate(object.Get()); })
        .Function("Instantiate", &Instantiate)
        .Function("KeepAcrossLoads", &Scenes::KeepAcrossLoads);

    // A curve through points, for eases and toolkit tweens alike.
    module.Class<FloatCurve>("FloatCurve").Constructor(&FloatCurve::Through).Method("Evaluate", &FloatCurve::Evaluate);

    module.Class<Asset, Object>("Asset");
    module.Class<TextAsset, Asset>("TextAsset")
        .Property("Text", &TextAsset::GetText)
        .Property("Bytes", &TextAsset::GetBytes);

    // Scripts can read a scene's path and roots but have no setter for either.
    module.Class<Scene, Object>("Scene").Property("Path", &Scene::GetPath).Property("Roots", &Scene::GetRoots);
}

void BindSceneObject(Lua::Module& module)
{
    // Construction goes through Create, so scripts never call a C++ constructor directly.
    // ActiveSelf has no setter; SetActive changes it. The lambdas choose the overloads that take
    // the type as a runtime value, because a script can't supply a template argument.
    module.Class<SceneObject, Object>("SceneObject")
        .Constructor(&SceneObject::Create)
        .Function("Find", &SceneObject::Find)
        .Property("Transform", &SceneObject::GetTransform)
        .Property("Scene", &SceneObject::GetScene)
        .Property("ActiveSelf", &SceneObject::IsActiveSelf)
        .Property("ActiveInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("Layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
        .Property("Tag", &SceneObject::GetTag, &SceneObject::SetTag)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("AddComponent", [](SceneObject& self, const Type& type) { return self.AddComponent(type); })
        .Method("GetComponent", [](SceneObject& self, const Type& type) { return self.GetComponent(type); })
        .Method("GetComponents", [](SceneObject& self, const Type& type) { return self.GetComponents(type); })
        .Method("GetComponentInChildren",
                [](SceneObject& self, const Type& type, bool includeInactive) {
                    // The {false} after the lambda is the default for includeInactive: a script
                    // that passes only the type skips inactive objects.
                    return self.GetComponentInChildren(type, includeInactive);
                },
                {false})
        .Method("GetComponentsInChildren",
                [](SceneObject& self, const Type& type, bool includeInactive) {
                    return self.GetComponentsInChildren(type, includeInactive);
                },
                {false});
}

void BindComponents(Lua::Module& module)
{
    // A component has no search of its own here. The lambda asks its scene object, so the result
    // can be any component beside it, or the component itself.
    module.Class<Component, Object>("Component")
        .Property("SceneObject", &Component::GetSceneObject)
        .Property("Transform", &Component::GetTransform)
        .Method("GetComponent",
                [](Component& self, const Type& type) { return self.GetSceneObject().GetComponent(type); });

    // Enabled is the component's own switch and can be set. ActiveAndEnabled has no setter.
    module.Class<Behaviour, Component>("Behaviour")
        .Property("Enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("ActiveAndEnabled", &Behaviour::IsActiveAndEnabled);

    // Position, rotation and scale come in local and world forms. The world scale is the
    // exception: LossyScale can only be read, so scripts resize through LocalScale. Parent is
    // read-only too and changes through SetParent, whose second argument defaults to true.
    module.Class<Transform, Component>("Transform")
        .Property("LocalPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("LocalRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("LocalEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("LocalScale", &Transform::GetLocalScale, &Transform::SetLocalScale)
        .Property("Position", &Transform::GetPosition, &Transform::SetPosition)
        .Property("Rotation", &Transform::GetRotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::GetEulerAngles, &Transform::SetEulerAngles)
        .Property("LossyScale", &Transform::GetLossyScale)
        .Property("Right", &Transform::GetRight)
        .Property("Up", &Transform::GetUp)
        .Property("Forward", &Transform::GetForward)
        .Property("Parent", &Transform::GetParent)
        .Property("Children", &Transform::GetChildren)
        .Method("SetParent", &Transform::SetParent, {true})
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("Find", &Transform::Find)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint);
}

void BindHost(Lua::Module& module)
{
    // TimeScale is the one value here that scripts can set; the others only report the clock.
    module.Static("Time")
        .StaticProperty("DeltaTime", &Time::GetDeltaTime)
        .StaticProperty("UnscaledDeltaTime", &Time::GetUnscaledDeltaTime)
        .StaticProperty("Time", &Time::GetTime)
        .StaticProperty("UnscaledTime", &Time::GetUnscaledTime)
        .StaticProperty("FrameCount", &Time::GetFrameCount)
        .StaticProperty("TimeScale", &Time::GetTimeScale, &Time::SetTimeScale);

    // Width and Height are the two parts of one GetSize call, split by the lambdas so that scripts
    // get plain numbers. The two constants are meant for SleepTimeout.
    module.Static("Screen")
        .StaticProperty("Width", [] { return Screen::GetSize().x; })
        .StaticProperty("Height", [] { return Screen::GetSize().y; })
        .StaticProperty("SafeArea", &Screen::GetSafeArea)
        .StaticProperty("SleepTimeout", &Screen::GetSleepTimeout, &Screen::SetSleepTimeout)
        .Constant("NeverSleep", Screen::NeverSleep)
        .Constant("SystemSleepSetting", Screen::SystemSleepSetting);

    // Gives names to the values that Application.Platform returns, so scripts can compare without
    // raw numbers.
    module.Enum<RuntimePlatform>("RuntimePlatform", {{"Android", RuntimePlatform::Android},
                                                     {"IOS", RuntimePlatform::IOS},
                                                     {"Web", RuntimePlatform::Web},
                                                     {"Desktop", RuntimePlatform::Desktop}});
    // The paths are read-only. TargetFrameRate is the only setting here, and Quit the only action.
    module.Static("Application")
        .StaticProperty("Platform", &Application::GetPlatform)
        .StaticProperty("DataPath", &Application::GetDataPath)
        .StaticProperty("PersistentDataPath", &Application::GetPersistentDataPath)
        .StaticProperty("StreamingAssetsPath", &Application::GetStreamingAssetsPath)
        .StaticProperty("TargetFrameRate", &Application::GetTargetFrameRate, &Application::SetTargetFrameRate)
        .Function("Quit", &Application::Quit);
}

} // namespace

void BindEngine(Lua::Api& api)
{
    // BindAudio opens a module of this name as well, so both add to what scripts see as "Engine".
    Lua::Module module(api, "Engine");
    BindObjects(module);
    BindSceneObject(module);
    BindComponents(module);
    BindHost(module);
}

} // namespace Trunel::Bindings
