/*
 * Manages a trigger collider on a scene object and reports what overlaps it. The methods that add
 * a shape share one step, which reuses or replaces the current collider and makes it a trigger,
 * and then set the measures of their shape. Overlaps go out through two events, the component's
 * own and a global one, with the tags of both sides.
 */
#include "presentation/collider/ColliderTriggerComponent.h"

#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

template <class Shape>
Shape& ColliderTriggerComponent::MakeTrigger(Vector3 center)
{
    // A collider of the wanted shape is reused, so asking for a sphere twice resizes the one
    // sphere. Another shape fails the cast and is replaced.
    auto* shape = dynamic_cast<Shape*>(m_Collider.Get());
    if (!shape) {
        Engine::Destroy(m_Collider.Get());
        shape = &GetSceneObject().AddComponent<Shape>();
    }
    shape->SetCenter(center);
    // A reused collider may have been made solid or disabled in the meantime, so both states are
    // set again.
    shape->SetTrigger(true);
    shape->SetEnabled(true);
    m_Collider = shape;
    return *shape;
}

void ColliderTriggerComponent::AddCapsuleCollider(float centerX, float centerY, float centerZ, float radius,
                                                  float height, int direction)
{
    auto& capsule = MakeTrigger<Engine::CapsuleCollider>({centerX, centerY, centerZ});
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(direction);
}

void ColliderTriggerComponent::AddSphereCollider(float centerX, float centerY, float centerZ, float radius)
{
    MakeTrigger<Engine::SphereCollider>({centerX, centerY, centerZ}).SetRadius(radius);
}

void ColliderTriggerComponent::AddBoxCollider(float centerX, float centerY, float centerZ, float sizeX, float sizeY,
                                              float sizeZ)
{
    MakeTrigger<Engine::BoxCollider>({centerX, centerY, centerZ}).SetSize({sizeX, sizeY, sizeZ});
}

void ColliderTriggerComponent::AddRigidbody()
{
    // A body that is already there keeps its own settings.
    if (GetSceneObject().GetComponent<Engine::Rigidbody>())
        return;
    auto& body = GetSceneObject().AddComponent<Engine::Rigidbody>();
    // Without gravity and kinematic, the body is not pushed about by the physics.
    body.UseGravity = false;
    body.IsKinematic = true;
    body.AngularDrag = 0;
}

void ColliderTriggerComponent::SetColliderIsTrigger(bool isTrigger)
{
    // Without a collider the request is dropped and not kept for a later one.
    if (m_Collider)
        m_Collider->SetTrigger(isTrigger);
}

void ColliderTriggerComponent::OnCreate()
{
    // A collider that the object already has is taken over as it is, so a later change of shape
    // may reuse or destroy it.
    m_Collider = GetSceneObject().GetComponent<Engine::Collider>();
    m_ColliderTag.reset();
}

void ColliderTriggerComponent::OnOverlapBegin(Engine::Collider& other)
{
    Report(other, OnColliderTriggerEnter, OnGlobalColliderTriggerEnter);
}

void ColliderTriggerComponent::OnOverlapEnd(Engine::Collider& other)
{
    Report(other, OnColliderTriggerExit, OnGlobalColliderTriggerExit);
}

void ColliderTriggerComponent::Report(const Engine::Collider& other, const TriggerEvent& own,
                                      const TriggerEvent& global) const
{
    // Spares the component lookup and the event arguments when nobody listens.
    if (!own.HasHandlers() && !global.HasHandlers())
        return;
    // The other object need not have this component. Its tag is then empty, and the overlap is
    // still reported.
    const auto* otherTrigger = other.GetSceneObject().GetComponent<ColliderTriggerComponent>();
    const auto e = ColliderTriggerEventArgs::Create(other.GetInstanceID(), other.GetName(), m_ColliderTag,
                                                    otherTrigger ? otherTrigger->m_ColliderTag : std::nullopt);
    for (const TriggerEvent* event : {&own, &global})
        event->Raise(e->ColliderID, e->ColliderName, e->SelfColliderTag, e->OtherColliderTag);
}

} // namespace Trunel
