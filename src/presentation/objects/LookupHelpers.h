#pragma once

#include "presentation/objects/HelperForms.h"

#include <optional>
#include <string_view>

namespace Trunel {

/// EngineUtil's searches for scene objects and components.
class LookupHelpers {
public:
    /// The list is null only when there was no object to search.
    using FoundComponents = std::tuple<bool, std::optional<std::vector<Engine::Component*>>>;

    /// Null for a destroyed object, and for the id of anything but a scene object.
    static Engine::SceneObject* GetSceneObjectByInstanceID(Engine::InstanceId id)
    {
        return Engine::SceneObject::FromInstanceID(id);
    }

    static Found<Engine::Component> TryGetComponent(Engine::SceneObject& object, const Engine::Type& type);
    static constexpr auto TryGetComponentByInstanceID = ByInstanceID<&TryGetComponent>;
    static FoundID TryGetComponentByInstanceIDReturnInstance(Engine::InstanceId id, const Engine::Type& type);

    static Found<Engine::Component> GetOrAddComponent(Engine::Handle<Engine::SceneObject> object,
                                                      const Engine::Type* type);
    static Found<Engine::Component> GetOrAddComponentByInstanceID(Engine::InstanceId id, const Engine::Type* type);
    static Engine::InstanceId GetOrAddComponentByInstanceIDReturnInstance(Engine::InstanceId id,
                                                                          const Engine::Type* type);

    static Found<Engine::Component> TryAddComponent(Engine::SceneObject& object, const Engine::Type& type);
    static constexpr auto TryAddComponentByInstanceID = ByInstanceID<&TryAddComponent>;
    static FoundID TryAddComponentByInstanceIDReturnInstance(Engine::InstanceId id, const Engine::Type& type);

    /// An empty list is a success.
    static FoundComponents TryGetComponents(Engine::SceneObject& object, const Engine::Type& type);
    static constexpr auto TryGetComponentsByInstanceID = ByInstanceID<&TryGetComponents>;

    /// On the object itself, else on an active descendant.
    static Found<Engine::Component> TryGetComponentInChildren(Engine::SceneObject& object, const Engine::Type& type);
    static constexpr auto TryGetComponentInChildrenByInstanceID = ByInstanceID<&TryGetComponentInChildren>;
    /// Yields the scene object that holds the component.
    static FoundID TryGetComponentSceneObjectInstanceIDInChildrenByInstanceID(Engine::InstanceId id,
                                                                              const Engine::Type& type);

    /// An empty list is a failure.
    static FoundComponents TryGetComponentsInChildren(Engine::SceneObject& object, const Engine::Type& type);
    static constexpr auto TryGetComponentsInChildrenByInstanceID = ByInstanceID<&TryGetComponentsInChildren>;

    /// The child of that name or path, active or not.
    static Found<Engine::Transform> TryFind(Engine::Transform& transform, std::string_view name);
    static constexpr auto TryFindByInstanceID = ByInstanceID<&TryFind>;
    static FoundID GetChildSceneObjectInstanceID(Engine::InstanceId id, std::string_view name);
    /// One component of the named child.
    static Found<Engine::Component>
    TryGetComponentsInAChildrenByInstanceID(Engine::InstanceId id, std::string_view name, const Engine::Type& type);
    static FoundID TryGetChildComponentByInstanceIDReturnInstance(Engine::InstanceId id, std::string_view name,
                                                                  const Engine::Type& type);

    /// An active object of that name, in any scene.
    static Found<Engine::SceneObject> TryFindSceneObject(std::string_view name);
    static FoundID TryFindSceneObjectReturnInstanceID(std::string_view name);
    static Found<Engine::Transform> TryFindTransform(std::string_view name);
};

} // namespace Trunel
