/*
 * Looks up colliders and trigger components by instance id and runs one operation on what it
 * finds. No pointer is kept between calls: each call resolves its ids anew, so an id whose object
 * has gone simply ends in the branch for nothing found. The functions for a trigger component's
 * collider go through the component to the collider's own id and then reuse the plain collider
 * call. Handlers are added and removed through one shared lookup that maps a component and a code
 * to one of its four events.
 */
#include "presentation/collider/ColliderUtil.h"

#include "platform/engine/physics/Colliders.h"

namespace Trunel {

using Engine::Collider;

namespace {

// The result points into the component itself, so use it at once and don't store it.
ColliderTriggerComponent::TriggerEvent* FindTriggerEvent(Engine::InstanceId id, int code)
{
    auto* trigger = FindByInstanceID<ColliderTriggerComponent>(id);
    // A missing component is turned into code 0, which falls to the default with the unknown
    // codes. The other cases may therefore dereference `trigger` without a check of their own.
    switch (trigger ? code : 0) {
    case 1: return &trigger->OnColliderTriggerEnter;
    case 2: return &trigger->OnColliderTriggerExit;
    case 3: return &trigger->OnGlobalColliderTriggerEnter;
    case 4: return &trigger->OnGlobalColliderTriggerExit;
    default: return nullptr;
    }
}

} // namespace

void ColliderUtil::SetColliderEnable(InstanceId collider, int flag)
{
    if (auto* found = FindByInstanceID<Collider>(collider))
        found->SetEnabled(flag == 1);
}

std::tuple<int, Collider*> ColliderUtil::GetColliderByInstance(InstanceId instance)
{
    // Two separate lookups: a live object of another kind gives 1 with a null pointer, so callers
    // must test the pointer as well as the flag.
    return {Engine::Object::Find(instance) ? 1 : 0, FindByInstanceID<Collider>(instance)};
}

Floats3 ColliderUtil::ColliderClosestPoint(InstanceId collider, float x, float y, float z)
{
    const auto* found = FindByInstanceID<Collider>(collider);
    return found ? ToFloats(found->GetClosestPoint({x, y, z})) : Floats3();
}

int ColliderUtil::JudgeTwoColliderIntersects(InstanceId collider, InstanceId otherCollider)
{
    const auto* first = FindByInstanceID<Collider>(collider);
    const auto* second = FindByInstanceID<Collider>(otherCollider);
    return first && second && first->GetBounds().Intersects(second->GetBounds()) ? 1 : 0;
}

int ColliderUtil::JudgeColliderContainsPoint(InstanceId collider, float x, float y, float z)
{
    const auto* found = FindByInstanceID<Collider>(collider);
    // A box is wider than a round shape. For a sphere of radius 1 at the origin, the point (0.9,
    // 0.9, 0.9) counts as contained, though it lies about 1.56 from the centre.
    return found && found->GetBounds().Contains({x, y, z}) ? 1 : 0;
}

std::tuple<float, float, float, float, float, int> ColliderUtil::GetCapsuleColliderInfo(InstanceId capsule)
{
    const auto* found = FindByInstanceID<Engine::CapsuleCollider>(capsule);
    if (!found)
        return {};
    const Vector3 center = found->GetCenter();
    return {center.x, center.y, center.z, found->GetRadius(), found->GetHeight(), found->GetDirection()};
}

void ColliderUtil::SetColliderTriggerComponentColliderEnable(InstanceId trigger, int flag)
{
    // With no component or no collider the id passed on is 0, so this relies on 0 naming no
    // collider.
    SetColliderEnable(GetColliderTriggerComponentColliderInstanceID(trigger), flag);
}

Engine::InstanceId ColliderUtil::GetColliderTriggerComponentColliderInstanceID(InstanceId trigger)
{
    const auto* found = FindByInstanceID<ColliderTriggerComponent>(trigger);
    return found ? GetIdOrZero(found->GetCollider()) : 0;
}

void ColliderUtil::ColliderTriggerComponentAddExistCollider(InstanceId trigger, InstanceId collider)
{
    auto* found = FindByInstanceID<ColliderTriggerComponent>(trigger);
    auto* adopted = FindByInstanceID<Collider>(collider);
    // Both must be found, or an unknown collider id would put null over the collider that the
    // component has. Adopting only changes the reference: the new collider isn't made a trigger,
    // and the old one isn't destroyed.
    if (found && adopted)
        found->SetCollider(adopted);
}

void ColliderUtil::ColliderTriggerComponentSetColliderIsTrigger(InstanceId trigger, int flag)
{
    ByInstanceID<&ColliderTriggerComponent::SetColliderIsTrigger>(trigger, flag == 1);
}

void ColliderUtil::ColliderTriggerComponentOnColliderTriggerByColliderInstance(
    InstanceId trigger, int flag, ColliderTriggerComponent::ColliderTriggerComponentDelegate e, const void* key)
{
    if (auto* event = FindTriggerEvent(trigger, flag))
        event->Add(std::move(e), key);
}

// In spite of the name, `flag` reaches all four events. Removal needs the same flag and key that
// the handler was added with.
void ColliderUtil::ColliderTriggerComponentRemoveColliderTriggerEnterByColliderInstance(InstanceId trigger, int flag,
                                                                                        const void* key)
{
    if (auto* event = FindTriggerEvent(trigger, flag))
        event->Remove(key);
}

} // namespace Trunel
