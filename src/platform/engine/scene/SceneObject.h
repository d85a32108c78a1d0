#pragma once

#include "platform/engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace Trunel::Engine {

class Scene;

/// A named thing in a scene: a transform and a list of components. The engine owns it; keep a Handle.
class SceneObject final : public Object {
public:
    /// A new object at the root of the active scene, or on the origin of `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// A new object at the root of `scene`. `transformType` is Transform or a class derived from it.
    static SceneObject& CreateIn(Scene& scene, std::string name, const Type& transformType = TypeOf<Transform>());

    /// The first active object of that name in any scene; a path goes on from there, and a leading "/" asks for a root.
    static SceneObject* Find(std::string_view name);
    /// The live scene object with that id; null for the id of anything else.
    static SceneObject* FromInstanceID(InstanceId id);

    Transform& GetTransform() const { return *m_Transform; }
    Scene& GetScene() const { return *m_Scene; }
    /// Makes the object a root of `scene`, with its local placement unchanged.
    void MoveToScene(Scene& scene) { MoveAllToScene({this}, scene); }
    /// No callback runs before all of them have arrived.
    static void MoveAllToScene(const std::vector<SceneObject*>& objects, Scene& scene);

    /// The object's own flag.
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    int GetLayer() const { return m_Layer; }
    /// Throws std::out_of_range outside 0 to 31.
    void SetLayer(int layer);
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// On an active object, OnCreate and OnEnable have run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...), TypeOf<T>()));
    }
    /// Null for a type that is not a component, cannot be made, or is a transform.
    Component* AddComponent(const Type& type);

    Component* GetComponent(const Type& type) const;
    std::vector<Component*> GetComponents(const Type& type = TypeOf<Component>()) const;
    /// The object itself first, active or not, then its descendants, depth first.
    std::vector<Component*> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;
    Component* GetComponentInChildren(const Type& type, bool includeInactive = false) const;

    template <class T>
    T* GetComponent() const
    {
        return static_cast<T*>(GetComponent(TypeOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent()
    {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        return CastAll<T>(GetComponents(TypeOf<T>()));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        return static_cast<T*>(GetComponentInChildren(TypeOf<T>(), includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        return CastAll<T>(GetComponentsInChildren(TypeOf<T>(), includeInactive));
    }

private:
    friend class Component;
    friend class Transform;

    SceneObject() = default;

    template <class T>
    static std::vector<T*> CastAll(const std::vector<Component*>& components)
    {
        std::vector<T*> cast;
        cast.reserve(components.size());
        for (Component* component : components)
            cast.push_back(static_cast<T*>(component));
        return cast;
    }

    /// Depth first, until `visit` returns true.
    template <class Visit>
    bool VisitComponents(bool includeInactive, Visit& visit) const;

    Component& Attach(std::unique_ptr<Component> component, const Type& type);
    void Detach(Component& component);
    void Link(Scene& scene, Transform* parent);
    void SetScene(Scene& scene);
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Dispose() override;

    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsLosingTransform = false;
};

} // namespace Trunel::Engine
