/*
 * Creates, places and links scene objects for callers that hold either references or instance ids.
 * An id is first resolved through FindByInstanceID or a ByInstanceID form, and what is found is
 * then handled as an object. Placing a clone or an existing object under a parent goes through
 * PlaceUnder. The constraint setters and removers share Constrain and Unconstrain, which switch
 * one component per kind on and off. No state is kept here, as it all lives on the scene objects.
 */
#include "presentation/objects/HierarchyHelpers.h"

#include "platform/engine/constraints/Constraints.h"
#include "platform/engine/scene/Instantiate.h"

namespace Trunel {

using Engine::InstanceId;
using Engine::SceneObject;
using Engine::Transform;

namespace {

// The false makes SetParent keep the local values rather than the place in the world. Position and
// rotation are then overwritten, so only the local scale carries over: a scale of 2 under a parent
// scaled by 3 stays 2 locally and shows as 6 in the world.
void PlaceUnder(Transform& transform, Transform* parent, Vector3 localPosition, Quaternion localRotation)
{
    transform.SetParent(parent, false);
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotation(localRotation);
}

// An existing component of the kind is reused. Assigning the list drops earlier sources, so two
// calls in a row leave only the second source. The active flag has to be set each time because
// Unconstrain clears it.
template <class Kind>
Kind& Constrain(SceneObject& object, const Engine::ConstraintSource& source)
{
    auto& constraint = object.GetOrAddComponent<Kind>();
    constraint.Sources = {source};
    constraint.IsActive = true;
    return constraint;
}

// Null is accepted, so callers can pass the result of GetComponent straight in, and removing a
// constraint that was never set does nothing.
void Unconstrain(Engine::Constraint* constraint)
{
    if (constraint) {
        constraint->Sources.clear();
        constraint->IsActive = false;
    }
}

} // namespace

SceneObject& HierarchyHelpers::Instantiate(const SceneObject& original, Transform* parent, Vector3 localPosition,
                                           Quaternion localRotation)
{
    // Refused before the clone exists, so that a refusal leaves nothing behind.
    Transform::CheckRoomBelow(parent, original.GetTransform().GetHeight());
    SceneObject& clone = Engine::Instantiate(original);
    PlaceUnder(clone.GetTransform(), parent, localPosition, localRotation);
    return clone;
}

InstanceId HierarchyHelpers::InstantiateReturnInstanceID(const SceneObject& original, Transform* parent,
                                                         Vector3 localPosition, Quaternion localRotation)
{
    return Instantiate(original, parent, localPosition, localRotation).GetInstanceID();
}

SceneObject& HierarchyHelpers::InstantiateDefault(const SceneObject& original, Transform* parent)
{
    // The clone lands on the parent's origin, unturned, whatever local position and rotation the
    // original had.
    return Instantiate(original, parent, Vector3(), Quaternion());
}

InstanceId HierarchyHelpers::InstantiateDefaultReturnInstanceID(const SceneObject& original, Transform* parent)
{
    return InstantiateDefault(original, parent).GetInstanceID();
}

SceneObject& HierarchyHelpers::CreateSceneObject(std::string name, Transform* parent)
{
    return SceneObject::Create(std::move(name), parent);
}

InstanceId HierarchyHelpers::CreateSceneObjectReturnInstanceID(std::string name, Transform* parent)
{
    return CreateSceneObject(std::move(name), parent).GetInstanceID();
}

InstanceId HierarchyHelpers::CreateSceneObjectInTransform(InstanceId parentID, std::string name)
{
    // A missing parent must be caught here. Passed on as null it would mean the root, and the new
    // object would turn up there instead of not being made.
    auto* parent = FindByInstanceID<Transform>(parentID);
    return parent ? CreateSceneObjectReturnInstanceID(std::move(name), parent) : 0;
}

void HierarchyHelpers::DestroyLuaSceneObject(InstanceId id)
{
    Engine::Destroy(FindByInstanceID<SceneObject>(id));
}

std::tuple<int, SceneObject*> HierarchyHelpers::GetLuaSceneObjectByInstanceID(InstanceId id)
{
    auto* object = FindByInstanceID<SceneObject>(id);
    return {object ? 1 : 0, object};
}

std::tuple<int, Transform*> HierarchyHelpers::GetLuaTransformByInstanceID(InstanceId id)
{
    // The id is that of the scene object. A transform's own component id finds nothing here.
    auto* transform = FindByInstanceID<Transform>(id);
    return {transform ? 1 : 0, transform};
}

Floats3 HierarchyHelpers::GetLuaTransformScaleByInstanceID(InstanceId id, int type)
{
    const auto* transform = FindByInstanceID<Transform>(id);
    // Written out rather than made with ByInstanceID, whose result for a missing object would be a
    // scale of zeros.
    if (!transform)
        return {1, 1, 1};
    return ToFloats(type == 1 ? transform->GetLossyScale() : transform->GetLocalScale());
}

void HierarchyHelpers::SetActiveByInstanceID(InstanceId id, int active)
{
    auto* object = FindByInstanceID<SceneObject>(id);
    // A value other than 1 means off, so 2 deactivates just as 0 does. SetActive is called only
    // when the object's own flag would change. That flag can be on under an inactive parent, and
    // then asking for 1 does nothing.
    if (object && object->IsActiveSelf() != (active == 1))
        object->SetActive(active == 1);
}

int HierarchyHelpers::GetActiveByInstanceID(InstanceId id)
{
    const auto* object = FindByInstanceID<SceneObject>(id);
    return object && object->IsActiveSelf() ? 1 : 0;
}

void HierarchyHelpers::SetSceneObjectNameByInstanceID(InstanceId id, std::string name)
{
    if (auto* object = FindByInstanceID<SceneObject>(id))
        object->SetName(std::move(name));
}

std::string HierarchyHelpers::GetSceneObjectNameByInstanceID(InstanceId id)
{
    const auto* object = FindByInstanceID<SceneObject>(id);
    return object ? object->GetName() : "";
}

int HierarchyHelpers::GetSceneObjectLayerByInstanceID(InstanceId id)
{
    const auto* object = FindByInstanceID<SceneObject>(id);
    // A missing object also gives 0, so this result does not show that the object exists.
    return object ? object->GetLayer() : 0;
}

int HierarchyHelpers::CompareTagByInstanceID(InstanceId id, std::string_view tag)
{
    const auto* object = FindByInstanceID<SceneObject>(id);
    // The conditional binds last, so a missing object and a different tag both give 0.
    return object && object->GetTag() == tag ? 1 : 0;
}

void HierarchyHelpers::SetSceneObjectParent(SceneObject& object, Transform* parent)
{
    PlaceUnder(object.GetTransform(), parent, Vector3(), Quaternion());
}

void HierarchyHelpers::SetSceneObjectParentByInstanceIDWithInstanceID(InstanceId id, InstanceId parentID)
{
    // Without this test a missing parent would reach PlaceUnder as null and move the object to the
    // root. A missing child needs no test, as the ByInstanceID form ignores it.
    if (auto* parent = FindByInstanceID<Transform>(parentID))
        SetSceneObjectParentByInstanceID(id, parent);
}

void HierarchyHelpers::RemoveSceneObjectParent(SceneObject& object)
{
    // SetParent's default for the second argument holds the world pose, unlike the false in
    // PlaceUnder.
    object.GetTransform().SetParent(nullptr);
}

bool HierarchyHelpers::SetParentConstraintSource(SceneObject& object, Engine::Handle<SceneObject> source,
                                                 Vector3 translationOffset, Vector3 rotationOffset)
{
    // Tested before Constrain, so a missing source neither adds a component nor disturbs a
    // constraint that is already at work.
    if (!source)
        return false;
    Constrain<Engine::ParentConstraint>(object, {source->GetTransform(), 1, translationOffset, rotationOffset});
    return true;
}

bool HierarchyHelpers::SetParentConstraintSourceByInstanceID(InstanceId id, InstanceId sourceID,
                                                             Vector3 translationOffset, Vector3 rotationOffset)
{
    // False has two causes here: the id names no object, so the form returns its empty result, or
    // the source is missing and the setter refuses.
    return ByInstanceID<&SetParentConstraintSource>(id, FindByInstanceID<SceneObject>(sourceID), translationOffset,
                                                    rotationOffset);
}

void HierarchyHelpers::RemoveParentConstraintSource(SceneObject& object)
{
    Unconstrain(object.GetComponent<Engine::ParentConstraint>());
}

bool HierarchyHelpers::SetPositionConstraintSource(SceneObject& object, Engine::Handle<SceneObject> source,
                                                   Vector3 translationOffset)
{
    if (!source)
        return false;
    // This kind holds its offset on the constraint and not in the source entry, so it is set on
    // what Constrain returns and replaces the offset of an earlier call.
    Constrain<Engine::PositionConstraint>(object, {source->GetTransform()}).TranslationOffset = translationOffset;
    return true;
}

bool HierarchyHelpers::SetPositionConstraintSourceByInstanceID(InstanceId id, InstanceId sourceID, float x, float y,
                                                               float z)
{
    // The braces can become a Vector3 because the form is a pointer to a function whose parameter
    // types are already fixed.
    return ByInstanceID<&SetPositionConstraintSource>(id, FindByInstanceID<SceneObject>(sourceID), {x, y, z});
}

void HierarchyHelpers::RemocePositionConstraintSource(SceneObject& object)
{
    Unconstrain(object.GetComponent<Engine::PositionConstraint>());
}

} // namespace Trunel
