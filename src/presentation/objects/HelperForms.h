#pragma once

#include "platform/engine/scene/SceneObject.h"

#include <functional>
#include <tuple>

// Scripts name a scene object by its instance id. A helper is written once, for the object itself, and its other
// forms are made here.
namespace Trunel {
namespace Forms {

/// The scene object with that id, or its transform. Nothing is cached, and the id of anything else gives null.
template <class Target>
Target* ResolveSceneObject(Engine::InstanceId id)
{
    Engine::SceneObject* object = Engine::SceneObject::FromInstanceID(id);
    if constexpr (std::same_as<std::remove_const_t<Target>, Engine::Transform>)
        return object ? &object->GetTransform() : nullptr;
    else
        return object;
}

template <auto Helper, class Signature = decltype(Helper)>
struct Of;

template <auto Helper, class Result, class Target, class... Args>
struct Of<Helper, Result (*)(Target&, Args...)> {
    static Result ByInstanceID(Engine::InstanceId id, Args... arguments)
    {
        Target* target = ResolveSceneObject<Target>(id);
        return target ? Helper(*target, std::forward<Args>(arguments)...) : Result();
    }

    static Result OnSceneObject(Engine::SceneObject& object, Args... arguments)
    {
        return Helper(object.GetTransform(), std::forward<Args>(arguments)...);
    }
};

} // namespace Forms

/// The helper with an instance id in place of its scene object or transform. When the id names no live scene object
/// it does nothing, and every result is zero, false, empty or null.
template <auto Helper>
constexpr auto ByInstanceID = &Forms::Of<Helper>::ByInstanceID;

/// The helper with a scene object in place of its transform.
template <auto Helper>
constexpr auto OnSceneObject = &Forms::Of<Helper>::OnSceneObject;

/// Whether the object was found, and the object.
template <class T>
using Found = std::tuple<bool, T*>;
/// 1 and the instance id of what was found, or 0 and 0.
using FoundID = std::tuple<int, Engine::InstanceId>;
using Floats3 = std::tuple<float, float, float>;
using Floats4 = std::tuple<float, float, float, float>;

inline Floats3 ToFloats(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline Engine::InstanceId GetIdOrZero(const Engine::Object* object)
{
    return object ? object->GetInstanceID() : 0;
}

} // namespace Trunel
