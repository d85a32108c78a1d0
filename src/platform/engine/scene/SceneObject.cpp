/*
 * Builds, finds, switches and tears down scene objects. World owns the objects, and each object
 * owns its components, with the transform attached first and m_Transform pointing at it. Changes
 * to the hierarchy run in two stages: Link and UpdateActiveFlags bring parents, scenes and flags
 * up to date, and then Component::RefreshActivity is called on the components that were affected.
 * Destroyed components and objects move to World's graveyard, which frees them later.
 */
#include "platform/engine/scene/SceneObject.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Trunel::Engine {
namespace {

// With `searchBelow` the first step of the path may match at any depth, but the later steps must
// be direct children. For "Lamp/Bulb", each "Lamp" is searched for a child "Bulb", and if there is
// none the whole path is tried again below it. An inactive object is skipped with its whole
// subtree.
SceneObject* FindActive(const std::vector<Transform*>& candidates, std::string_view path, bool searchBelow)
{
    const std::size_t slash = path.find('/');
    for (const Transform* candidate : candidates) {
        SceneObject& object = candidate->GetSceneObject();
        if (!object.IsActiveInHierarchy())
            continue;
        SceneObject* found = nullptr;
        if (object.GetName() == path.substr(0, slash)) {
            const bool isLastStep = slash == std::string_view::npos;
            found = isLastStep ? &object : FindActive(candidate->GetChildren(), path.substr(slash + 1), false);
        }
        if (!found && searchBelow)
            found = FindActive(candidate->GetChildren(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

// The object starts as a root with its default placement, which SetParent leaves alone, so it ends
// up on the parent's origin. If the parent is refused, the new object is destroyed before the
// exception goes on.
SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    SceneObject& object = CreateIn(Scenes::GetActive(), std::move(name));
    try {
        object.GetTransform().SetParent(parent, false);
    } catch (...) {
        DestroyImmediate(&object);
        throw;
    }
    return object;
}

SceneObject& SceneObject::CreateIn(Scene& scene, std::string name, const Type& transformType)
{
    // Checked before World adopts anything, so a wrong type leaves no half-built object behind.
    // The cast also gives null when NewComponent returned null.
    std::unique_ptr<Object> transform = transformType.NewComponent();
    if (!dynamic_cast<Transform*>(transform.get()))
        throw std::invalid_argument(fmt::format("{} is not a transform.", transformType.GetName()));

    SceneObject& object = World::Get().Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.SetName(std::move(name));
    object.m_Scene = &scene;
    object.m_IsActiveInHierarchy = scene.IsLive();
    // The object keeps a plain pointer, while ownership passes to m_Components through Attach. The
    // scene and the active flag are already set, since Attach refreshes the component's activity.
    object.m_Transform = static_cast<Transform*>(transform.release());
    object.Attach(std::unique_ptr<Component>(object.m_Transform), transformType);
    scene.m_Roots.push_back(object.m_Transform);
    return object;
}

SceneObject* SceneObject::Find(std::string_view name)
{
    // Without searchBelow just the scene's roots can match the first step, which is what the
    // leading "/" asks for.
    const bool isRooted = name.starts_with('/');
    for (const Scene* scene : Scenes::GetAll()) {
        if (SceneObject* found = FindActive(scene->GetRoots(), name.substr(isRooted ? 1 : 0), !isRooted))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FromInstanceID(InstanceId id)
{
    Object* object = Object::Find(id);
    // The class is final, so comparing the exact type misses no scene object.
    return object && typeid(*object) == typeid(SceneObject) ? static_cast<SceneObject*>(object) : nullptr;
}

// Link makes each object a root, so a child listed together with its parent ends up beside it, not
// below it. Objects that are being destroyed stay where they are.
void SceneObject::MoveAllToScene(const std::vector<SceneObject*>& objects, Scene& scene)
{
    std::vector<Component*> affected;
    for (SceneObject* object : objects) {
        if (object->IsBeingDestroyed())
            continue;
        object->Link(scene, nullptr);
        object->UpdateActiveFlags(affected);
    }
    for (Component* component : affected)
        component->RefreshActivity();
}

void SceneObject::SetActive(bool isActive)
{
    m_IsActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("The layer {} is not between 0 and 31.", layer));
    m_Layer = layer;
}

Component* SceneObject::AddComponent(const Type& type)
{
    std::unique_ptr<Object> component = type.NewComponent();
    // CreateIn has already given the object its one transform, so a second one is refused.
    if (!component || dynamic_cast<Transform*>(component.get()))
        return nullptr;
    return &Attach(std::unique_ptr<Component>(static_cast<Component*>(component.release())), type);
}

Component* SceneObject::GetComponent(const Type& type) const
{
    const auto found = std::ranges::find_if(m_Components, [&](const auto& c) { return type.IsInstance(*c); });
    return found == m_Components.end() ? nullptr : found->get();
}

std::vector<Component*> SceneObject::GetComponents(const Type& type) const
{
    std::vector<Component*> found;
    for (const auto& component : m_Components) {
        if (type.IsInstance(*component))
            found.push_back(component.get());
    }
    return found;
}

// Own components come before those of the children, and any_of ends the walk at the first true.
// The test is on the child's own flag, not on IsActiveInHierarchy, so a search that starts under
// an inactive parent, or in the dormant scene, still finds descendants that are switched on
// themselves.
template <class Visit>
bool SceneObject::VisitComponents(bool includeInactive, Visit& visit) const
{
    return std::ranges::any_of(m_Components, [&](const auto& component) { return visit(*component); }) ||
           std::ranges::any_of(m_Transform->GetChildren(), [&](const Transform* child) {
               const SceneObject& object = child->GetSceneObject();
               return (includeInactive || object.m_IsActiveSelf) && object.VisitComponents(includeInactive, visit);
           });
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const Type& type, bool includeInactive) const
{
    std::vector<Component*> found;
    auto collect = [&](Component& component) {
        if (type.IsInstance(component))
            found.push_back(&component);
        // False keeps the walk going, so that every match is collected.
        return false;
    };
    VisitComponents(includeInactive, collect);
    return found;
}

Component* SceneObject::GetComponentInChildren(const Type& type, bool includeInactive) const
{
    Component* found = nullptr;
    auto takeFirst = [&](Component& component) {
        if (type.IsInstance(component))
            found = &component;
        return found != nullptr;
    };
    VisitComponents(includeInactive, takeFirst);
    return found;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const Type& type)
{
    if (IsBeingDestroyed())
        throw std::logic_error("A component cannot be added to a scene object that is being destroyed.");
    // The reference is to the component itself, not to its slot in the vector, so it holds even if
    // a callback in RefreshActivity adds more components. The refresh comes last because callbacks
    // need the owner and the type.
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_SceneObject = this;
    added.m_Type = &type;
    added.RefreshActivity();
    return added;
}

// The component must be in m_Components. It is moved to the graveyard and not freed here, so
// pointers to it outlast this call.
void SceneObject::Detach(Component& component)
{
    const auto found = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    World::Get().Bury(std::move(*found));
    m_Components.erase(found);
}

// The order matters because GetSiblings goes by the current parent and scene: Unlink needs the old
// ones to find the list to leave, and push_back needs the new ones. Active flags are left to the
// caller, who has to update them afterwards.
void SceneObject::Link(Scene& scene, Transform* parent)
{
    m_Transform->Unlink();
    m_Transform->m_Parent = parent;
    SetScene(scene);
    m_Transform->GetSiblings().push_back(m_Transform);
    m_Transform->Invalidate();
}

void SceneObject::SetScene(Scene& scene)
{
    // Descendants share the scene of their parent, so nothing below needs a visit when the scene
    // stays the same.
    if (std::exchange(m_Scene, &scene) == &scene)
        return;
    for (const Transform* child : m_Transform->GetChildren())
        child->GetSceneObject().SetScene(scene);
}

void SceneObject::RefreshActivity()
{
    // All the flags first and the callbacks after, since those may change the hierarchy.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected)
        component->RefreshActivity();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected)
{
    const Transform* parent = m_Transform->GetParent();
    const bool isAboveActive = parent ? parent->GetSceneObject().m_IsActiveInHierarchy : m_Scene->IsLive();
    const bool isActive = m_IsActiveSelf && isAboveActive && !IsBeingDestroyed();
    // The flags below depend on this one, so an unchanged result ends the walk. Switching on an
    // object under an inactive parent gives false before and after, and no component is notified.
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const Transform* child : m_Transform->GetChildren())
        child->GetSceneObject().UpdateActiveFlags(affected);
}

void SceneObject::Dispose()
{
    // An object that is being destroyed counts as inactive, so this switches off the whole subtree
    // while it is still intact.
    RefreshActivity();
    // Components before children, so that OnDestroyed still finds what it made. The transform goes last.
    const std::vector<Component*> components = GetComponents();
    // Works on a copy, since destroying components changes m_Components. The reverse order reaches
    // the transform last, and its CanBeDestroyed still returns false at that point.
    std::for_each(components.rbegin(), components.rend(), DestroyImmediate);
    while (!m_Transform->m_Children.empty()) {
        Transform& child = *m_Transform->m_Children.back();
        // A child whose own callback set off this destruction finishes by itself.
        if (child.GetSceneObject().IsBeingDestroyed())
            child.Unlink();
        else
            DestroyImmediate(&child.GetSceneObject());
    }
    m_Transform->Unlink();
    // Transform::CanBeDestroyed returns this flag, which is what lets the next line succeed.
    m_IsLosingTransform = true;
    DestroyImmediate(m_Transform);
    World::Get().Release(*this);
}

} // namespace Trunel::Engine
