/*
 * Creating or destroying a rigid body changes which object its colliders report to, so those on
 * its object and below are marked, and the next step judges their touches again.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

void Rigidbody::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("UseGravity", UseGravity);
    fields("IsKinematic", IsKinematic);
    fields("AngularDrag", AngularDrag);
}

void Rigidbody::MarkCollidersChanged() const
{
    for (Collider* collider : GetSceneObject().GetComponentsInChildren<Collider>())
        collider->MarkChanged();
}

} // namespace Trunel::Engine
