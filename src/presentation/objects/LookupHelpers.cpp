/*
 * Searches for scene objects and components and reports each result as a flag with a pointer, a
 * number with an id, or a flag with a list. Results flow through three small adapters: AsFound
 * wraps a raw pointer, GetHolder steps from a component to its scene object, and AsFoundID turns
 * the pair into numbers. The id forms chain these onto the object forms, and a failure at one step
 * passes through the rest as an empty result.
 */
#include "presentation/objects/LookupHelpers.h"

namespace Trunel {

using Engine::Component;
using Engine::InstanceId;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Type;

namespace {

// Keeps the rule that the flag is true exactly when the pointer is not null.
template <class T>
Found<T> AsFound(T* object)
{
    return {object != nullptr, object};
}

template <class T>
FoundID AsFoundID(Found<T> found)
{
    const auto [isFound, object] = found;
    return {isFound ? 1 : 0, GetIdOrZero(object)};
}

// The flag is tested before the component is dereferenced, so a failed search may be passed in and
// comes out as a failure.
template <class T>
Found<SceneObject> GetHolder(Found<T> found)
{
    const auto [isFound, component] = found;
    return AsFound(isFound ? &component->GetSceneObject() : nullptr);
}

} // namespace

Found<Component> LookupHelpers::TryGetComponent(SceneObject& object, const Type& type)
{
    return AsFound(object.GetComponent(type));
}

FoundID LookupHelpers::TryGetComponentByInstanceIDReturnInstance(InstanceId id, const Type& type)
{
    return AsFoundID(TryGetComponentByInstanceID(id, type));
}

Found<Component> LookupHelpers::GetOrAddComponent(Engine::Handle<SceneObject> object, const Type* type)
{
    if (!object || !type)
        return {};
    // The search comes first, so a component already present is returned and no second one is
    // added.
    Component* existing = object->GetComponent(*type);
    return AsFound(existing ? existing : object->AddComponent(*type));
}

Found<Component> LookupHelpers::GetOrAddComponentByInstanceID(InstanceId id, const Type* type)
{
    // A missing object needs no test here, since GetOrAddComponent takes a handle and turns an
    // empty one down.
    return GetOrAddComponent(GetSceneObjectByInstanceID(id), type);
}

InstanceId LookupHelpers::GetOrAddComponentByInstanceIDReturnInstance(InstanceId id, const Type* type)
{
    return GetIdOrZero(std::get<Component*>(GetOrAddComponentByInstanceID(id, type)));
}

Found<Component> LookupHelpers::TryAddComponent(SceneObject& object, const Type& type)
{
    // Adds without looking for an existing component, unlike GetOrAddComponent.
    return AsFound(object.AddComponent(type));
}

FoundID LookupHelpers::TryAddComponentByInstanceIDReturnInstance(InstanceId id, const Type& type)
{
    return AsFoundID(TryAddComponentByInstanceID(id, type));
}

LookupHelpers::FoundComponents LookupHelpers::TryGetComponents(SceneObject& object, const Type& type)
{
    // True even for an empty list. Only the ByInstanceID form can give false, with a null list,
    // when the object is missing.
    return {true, object.GetComponents(type)};
}

Found<Component> LookupHelpers::TryGetComponentInChildren(SceneObject& object, const Type& type)
{
    return AsFound(object.GetComponentInChildren(type));
}

FoundID LookupHelpers::TryGetComponentSceneObjectInstanceIDInChildrenByInstanceID(InstanceId id, const Type& type)
{
    return AsFoundID(GetHolder(TryGetComponentInChildrenByInstanceID(id, type)));
}

LookupHelpers::FoundComponents LookupHelpers::TryGetComponentsInChildren(SceneObject& object, const Type& type)
{
    std::vector<Component*> components = object.GetComponentsInChildren(type);
    // Read before the move below, which may leave the vector empty.
    const bool isFound = !components.empty();
    return {isFound, std::move(components)};
}

Found<Transform> LookupHelpers::TryFind(Transform& transform, std::string_view name)
{
    return AsFound(transform.Find(name));
}

FoundID LookupHelpers::GetChildSceneObjectInstanceID(InstanceId id, std::string_view name)
{
    // GetHolder is needed because TryFind yields a transform, whose own id is not that of its
    // scene object.
    return AsFoundID(GetHolder(TryFindByInstanceID(id, name)));
}

Found<Component> LookupHelpers::TryGetComponentsInAChildrenByInstanceID(InstanceId id, std::string_view name,
                                                                        const Type& type)
{
    const auto [isFound, child] = GetHolder(TryFindByInstanceID(id, name));
    // A missing child and a child without the component give the same result, false and null.
    return isFound ? TryGetComponent(*child, type) : Found<Component>();
}

FoundID LookupHelpers::TryGetChildComponentByInstanceIDReturnInstance(InstanceId id, std::string_view name,
                                                                      const Type& type)
{
    return AsFoundID(TryGetComponentsInAChildrenByInstanceID(id, name, type));
}

Found<SceneObject> LookupHelpers::TryFindSceneObject(std::string_view name)
{
    return AsFound(SceneObject::Find(name));
}

FoundID LookupHelpers::TryFindSceneObjectReturnInstanceID(std::string_view name)
{
    return AsFoundID(TryFindSceneObject(name));
}

Found<Transform> LookupHelpers::TryFindTransform(std::string_view name)
{
    const SceneObject* object = SceneObject::Find(name);
    return AsFound(object ? &object->GetTransform() : nullptr);
}

} // namespace Trunel
