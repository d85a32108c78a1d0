#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Strings.h"
#include "platform/engine/physics/Collider.h"

namespace Trunel {

/// One overlap as the handlers are told of it, fixed before the first of them runs.
struct ColliderTrigger {
    Engine::InstanceId ColliderID = 0;
    std::string ColliderName;
    NullableString SelfColliderTag;
    NullableString OtherColliderTag;
};
struct ColliderTriggerEventArgs : EventArgs<ColliderTriggerEventArgs, ColliderTrigger> {};

/// Shapes one collider of its scene object as a trigger, and tells scripts of its overlaps in plain values.
class ColliderTriggerComponent final : public Engine::Behaviour {
public:
    /// The other collider's id, the name of its object, this component's tag, and that of the other object's.
    using TriggerEvent = Event<Engine::InstanceId, const std::string&, const NullableString&, const NullableString&>;
    using ColliderTriggerComponentDelegate = TriggerEvent::Handler;

    TriggerEvent OnColliderTriggerEnter;
    TriggerEvent OnColliderTriggerExit;
    // The same overlaps again, after the handlers above.
    TriggerEvent OnGlobalColliderTriggerEnter;
    TriggerEvent OnGlobalColliderTriggerExit;

    // Each makes the collider an enabled trigger of that shape. One of another shape is destroyed and replaced.
    void AddCapsuleCollider(float centerX, float centerY, float centerZ, float radius, float height, int direction);
    void AddSphereCollider(float centerX, float centerY, float centerZ, float radius);
    void AddBoxCollider(float centerX, float centerY, float centerZ, float sizeX, float sizeY, float sizeZ);

    /// A kinematic one, unless the object has one already.
    void AddRigidbody();
    void SetColliderIsTrigger(bool isTrigger);

    /// At first the object's first collider. Null when there is none.
    Engine::Collider* GetCollider() const { return m_Collider.Get(); }
    void SetCollider(Engine::Collider* collider) { m_Collider = collider; }
    const NullableString& GetColliderTag() const { return m_ColliderTag; }
    void SetColliderTag(NullableString colliderTag) { m_ColliderTag = std::move(colliderTag); }

private:
    void OnCreate() override;
    void OnOverlapBegin(Engine::Collider& other) override;
    void OnOverlapEnd(Engine::Collider& other) override;

    template <class Shape>
    Shape& MakeTrigger(Vector3 center);
    void Report(const Engine::Collider& other, const TriggerEvent& own, const TriggerEvent& global) const;

    Engine::Handle<Engine::Collider> m_Collider;
    NullableString m_ColliderTag;
};

} // namespace Trunel
