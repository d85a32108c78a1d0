/*
 * Makes scene objects either as clones of live ones or from descriptions. Both ways use a
 * HierarchyBuilder in two passes: Clone or Build creates the objects and components and queues
 * their values in m_Unfilled, then FillFields loads the values once each possible target exists.
 * The results move to their real scene or parent only after that. If something throws on the way,
 * the builder's destructor removes what was made.
 */
#include "platform/engine/scene/Instantiate.h"

#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Scene.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Trunel::Engine {
namespace {

/// Makes every object and component in the dormant scene first, and fills the fields after, so that a field may
/// refer to any of them. What it made goes with it, unless it was kept.
class HierarchyBuilder {
public:
    HierarchyBuilder() : m_Workbench(SceneObject::CreateIn(Scenes::GetDormant(), "")) {}
    ~HierarchyBuilder()
    {
        // Built objects go with the workbench unless they were moved away from it. A clone is not
        // below it and has to be destroyed by itself.
        DestroyImmediate(&m_Workbench);
        DestroyImmediate(m_Clone.Get());
    }
    HierarchyBuilder(const HierarchyBuilder&) = delete;
    HierarchyBuilder& operator=(const HierarchyBuilder&) = delete;

    /// At the dormant scene's root, so that a clone may be as deep as its original.
    SceneObject& Clone(const SceneObject& original) { return Clone(original, nullptr); }
    /// Below the workbench, so that the objects of one description may refer to each other as "../Name".
    SceneObject& Build(const Value& description) { return Build(description, &m_Workbench); }
    // Call this after the last step that may throw, for from here on the destructor leaves the
    // clone alone.
    void KeepClone() { m_Clone = nullptr; }

    void FillFields(const AssetResolver& findAsset) const
    {
        for (const auto& [component, values] : m_Unfilled) {
            // Binds the component as the holder, because paths in its values start from its own
            // object.
            const auto findObject = std::bind_front(&HierarchyBuilder::FindObject, this, component);
            try {
                Fields::Load(*component, values, {findObject, findAsset});
            } catch (const FormatError& error) {
                throw FormatError(fmt::format("{} of \"{}\": {}", component->GetType().GetName(), component->GetName(),
                                              error.what()));
            }
        }
    }

private:
    SceneObject& NewObject(std::string name, const Type& transformType, SceneObject* parent)
    {
        SceneObject& object = SceneObject::CreateIn(Scenes::GetDormant(), std::move(name), transformType);
        if (!parent) {
            // Noted at once, so that the destructor finds the clone even if copying fails halfway.
            m_Clone = object;
            return object;
        }
        try {
            object.GetTransform().SetParent(&parent->GetTransform(), false);
        } catch (...) {
            // The object is not below its parent yet, so destroying the workbench would miss it.
            DestroyImmediate(&object);
            throw;
        }
        return object;
    }

    // "Type" picks the class and is not a field; left in, Fields::Load would refuse it as
    // unlisted.
    static Value WithoutType(const Value& description)
    {
        ValueMap values = description.AsMap();
        std::erase_if(values, [](const auto& entry) { return entry.first == "Type"; });
        return values;
    }

    SceneObject& Clone(const SceneObject& original, SceneObject* parent)
    {
        SceneObject& clone = NewObject(original.GetName(), original.GetTransform().GetType(), parent);
        clone.SetActive(original.IsActiveSelf());
        clone.SetLayer(original.GetLayer());
        clone.SetTag(original.GetTag());
        // Lets FindObject lead a reference to the original over to its copy.
        m_Clones[original.GetInstanceID()] = &clone;
        for (Component* component : original.GetComponents()) {
            const bool isTransform = component == &original.GetTransform();
            // A transform comes with its object, so the copy's own is filled instead of adding
            // another. A component that cannot be added is skipped, whereas Build throws for it.
            if (Component* copy = isTransform ? &clone.GetTransform() : clone.AddComponent(component->GetType())) {
                m_Clones[component->GetInstanceID()] = copy;
                // The values are taken now, but loaded after the whole hierarchy exists, as a
                // handle may point to a child not yet cloned.
                m_Unfilled.emplace_back(copy, Fields::Save(*component));
            }
        }
        for (const Transform* child : original.GetTransform().GetChildren())
            Clone(child->GetSceneObject(), &clone);
        return clone;
    }

    SceneObject& Build(const Value& description, SceneObject* parent)
    {
        const Value& transform = description["Transform"];
        const Type& transformType = ComponentTypes::Get(transform["Type"].AsString("Transform"));
        SceneObject& object = NewObject(description["Name"].AsString(""), transformType, parent);
        object.SetActive(description["Active"].AsBool(true));
        object.SetLayer(description["Layer"].AsInt(0));
        object.SetTag(description["Tag"].AsString(object.GetTag()));
        // The transform waits in the same queue as the components, so its fields are also loaded
        // by FillFields.
        m_Unfilled.emplace_back(&object.GetTransform(), WithoutType(transform));
        for (const Value& entry : description["Components"].AsList()) {
            Component* component = object.AddComponent(ComponentTypes::Get(entry["Type"].AsString()));
            if (!component)
                throw FormatError(
                    fmt::format("A {} cannot be added to \"{}\".", entry["Type"].AsString(), object.GetName()));
            m_Unfilled.emplace_back(component, WithoutType(entry));
        }
        for (const Value& child : description["Children"].AsList())
            Build(child, &object);
        return object;
    }

    Object* FindObject(const Component* holder, const Value& reference, const Type& type) const
    {
        if (const auto* original = reference.Unbox<Handle<Object>>()) {
            // A handle to something inside the cloned hierarchy is led to its copy, and one to
            // anything outside stays as it is. A door's handle to its own knob becomes the new
            // knob, but its handle to the player still means the same player.
            const auto clone = m_Clones.find(original->GetId());
            return clone == m_Clones.end() ? original->Get() : clone->second;
        }
        const Transform* target = holder->GetTransform().Find(reference.AsString());
        // From a root object ".." reaches the workbench, which belongs to the builder and must not
        // end up in a field.
        if (target && target != &m_Workbench.GetTransform()) {
            SceneObject& object = target->GetSceneObject();
            // The path names an object; if the field wants a component instead, it is looked for
            // on that object.
            if (Object* found = type.IsInstance(object) ? static_cast<Object*>(&object) : object.GetComponent(type))
                return found;
        }
        throw FormatError(fmt::format("There is no {} at \"{}\".", type.GetName(), reference.AsString()));
    }

    SceneObject& m_Workbench;
    Handle<SceneObject> m_Clone;
    std::vector<std::pair<Component*, Value>> m_Unfilled;
    std::unordered_map<InstanceId, Object*> m_Clones;
};

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent)
{
    // Refused before anything is built.
    Transform::CheckRoomBelow(parent, original.GetTransform().GetHeight());
    HierarchyBuilder builder;
    SceneObject& clone = builder.Clone(original);
    // No asset resolver is needed, as a clone's asset pointers travel boxed. Filling comes before
    // the move, so the clone arrives with its fields set.
    builder.FillFields(nullptr);
    if (parent)
        clone.GetTransform().SetParent(parent, false);
    else
        clone.MoveToScene(Scenes::GetActive());
    builder.KeepClone();
    return clone;
}

std::vector<SceneObject*> BuildObjects(const ValueList& descriptions, Scene& scene, const AssetResolver& findAsset)
{
    HierarchyBuilder builder;
    std::vector<SceneObject*> roots;
    try {
        for (const Value& description : descriptions)
            roots.push_back(&builder.Build(description));
    } catch (const std::logic_error& error) {
        // Callers get a FormatError with the same text when a description leads to a
        // std::logic_error.
        throw FormatError(error.what());
    }
    builder.FillFields(findAsset);
    // The roots move together at the end, so a description that fails to build or load leaves
    // `scene` without any of them.
    SceneObject::MoveAllToScene(roots, scene);
    return roots;
}

} // namespace Trunel::Engine
