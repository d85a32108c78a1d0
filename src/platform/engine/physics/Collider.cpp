/*
 * Keeps a collider's state and the physics world in step. A moved transform or a changed field
 * ends in MarkChanged, which queues the collider, and the world later reads its volume and places
 * it. Disabling removes its body at once, but its touches end in the world's next step, unless the
 * component alone is destroyed, when they end immediately.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/physics/CollisionBody.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::GetRigidbody() const
{
    for (const Transform* above = &GetTransform(); above; above = above->GetParent()) {
        if (auto* body = above->GetSceneObject().GetComponent<Rigidbody>())
            return body;
    }
    return nullptr;
}

SceneObject& Collider::GetBodyObject() const
{
    const Rigidbody* body = GetRigidbody();
    return body ? body->GetSceneObject() : GetSceneObject();
}

void Collider::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("IsTrigger", m_IsTrigger);
    fields("Center", m_Center);
}

Volume Collider::GetPlacedVolume() const
{
    return {GetTransform().TransformPoint(m_Center), glm::normalize(GetTransform().GetRotation())};
}

Vector3 Collider::GetWorldScale() const
{
    return glm::abs(GetTransform().GetLossyScale());
}

void Collider::MarkChanged()
{
    // The flag stays set until the world has placed the collider, so ten changes between two
    // updates queue it once. A disabled collider is not queued, because OnEnable marks it anyway.
    if (IsActiveAndEnabled() && !std::exchange(m_IsQueued, true))
        PhysicsWorld::Get().Queue(*this);
}

void Collider::OnEnable()
{
    GetTransform().Moved.Add([this] { MarkChanged(); }, this);
    MarkChanged();
}

void Collider::OnDisable()
{
    GetTransform().Moved.Remove(this);
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroyed()
{
    if (!GetSceneObject().IsBeingDestroyed())
        PhysicsWorld::Get().EndTouchesOf(*this);
}

} // namespace Trunel::Engine
