#pragma once

#include "platform/engine/scene/SceneObject.h"

#include <functional>
#include <tuple>

// Scripts name objects by their instance ids. A helper is written once, for the object itself, and its other forms are
// made here.
namespace Trunel {

/// The live T with that id, else null. A transform goes by the id of its scene object.
template <class T>
T* FindByInstanceID(Engine::InstanceId id)
{
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        return Engine::SceneObject::FromInstanceID(id);
    } else if constexpr (std::same_as<T, Engine::Transform>) {
        const Engine::SceneObject* object = Engine::SceneObject::FromInstanceID(id);
        return object ? &object->GetTransform() : nullptr;
    } else {
        return dynamic_cast<T*>(Engine::Object::Find(id));
    }
}

template <auto Helper, class Signature = decltype(Helper)>
struct HelperForms;

template <auto Helper, class Result, class Target, class... Args>
struct HelperForms<Helper, Result (*)(Target&, Args...)> {
    static Result ByInstanceID(Engine::InstanceId id, Args... arguments)
    {
        Target* target = FindByInstanceID<Target>(id);
        return target ? std::invoke(Helper, *target, std::forward<Args>(arguments)...) : Result();
    }

    static Result OnSceneObject(Engine::SceneObject& object, Args... arguments)
    {
        return Helper(object.GetTransform(), std::forward<Args>(arguments)...);
    }
};

template <auto Method, class Result, class Target, class... Args>
struct HelperForms<Method, Result (Target::*)(Args...)> : HelperForms<Method, Result (*)(Target&, Args...)> {};

/// The helper or method with an instance id in place of its object. When the id names no such object it does nothing,
/// and every result is zero, false, empty or null.
template <auto Helper>
constexpr auto ByInstanceID = &HelperForms<Helper>::ByInstanceID;

/// The helper with a scene object in place of its transform.
template <auto Helper>
constexpr auto OnSceneObject = &HelperForms<Helper>::OnSceneObject;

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
