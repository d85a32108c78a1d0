/*
 * Exposes colliders, rigid bodies and ray hits to Lua in the module Engine, and the trigger
 * component with its ColliderUtil functions in the module Trunel. Most entries point straight at a
 * C++ member. Trigger handlers are the exception: two wrappers take the Lua function as a delegate
 * and pass its identity to ColliderUtil, so that a later removal can name the same function.
 */
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/lua/Binder.h"
#include "presentation/collider/ColliderUtil.h"

namespace Trunel::Bindings {
namespace {

using namespace Engine;

// The module is taken by value because BindPhysics passes a braced temporary, which could not bind
// to a non-const reference.
void BindColliders(Lua::Module module)
{
    // The four shapes below name Collider as their base, so IsTrigger, Center and Rigidbody are
    // listed once here and each shape adds just its own measures. Rigidbody has no setter, so a
    // script can read it but not assign it.
    module.Class<Collider, Behaviour>("Collider")
        .Property("IsTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("Center", &Collider::GetCenter, &Collider::SetCenter)
        .Property("Rigidbody", &Collider::GetRigidbody);
    module.Class<BoxCollider, Collider>("BoxCollider").Property("Size", &BoxCollider::GetSize, &BoxCollider::SetSize);
    module.Class<SphereCollider, Collider>("SphereCollider")
        .Property("Radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius);
    module.Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Property("Radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius)
        .Property("Height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight)
        .Property("Direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection);
    module.Class<BoxCollider2D, Collider>("BoxCollider2D")
        .Property("Size", &BoxCollider2D::GetSize, &BoxCollider2D::SetSize);
    // These three are plain data members, so they are bound as writable fields; no getter or
    // setter runs when a script uses them.
    module.Class<Rigidbody, Behaviour>("Rigidbody")
        .WritableField("UseGravity", &Rigidbody::UseGravity)
        .WritableField("IsKinematic", &Rigidbody::IsKinematic)
        .WritableField("AngularDrag", &Rigidbody::AngularDrag);
    module.Class<RayHit>("RayHit")
        .Field("Collider", &RayHit::Collider)
        .Field("Point", &RayHit::Point)
        .Field("Normal", &RayHit::Normal)
        .Field("Distance", &RayHit::Distance);
}

using TriggerHandler =
    Lua::Delegate<void(InstanceId, const std::string&, const NullableString&, const NullableString&)>;

// The script passes three arguments and ColliderUtil receives four: the delegate serves as the
// callable and its function's identity is the extra one. Without the identity, the stored callable
// could not be matched to a Lua function later.
void AddTriggerHandler(InstanceId trigger, int flag, const TriggerHandler& e)
{
    ColliderUtil::ColliderTriggerComponentOnColliderTriggerByColliderInstance(trigger, flag, e,
                                                                              e.GetFunction().GetIdentity());
}

// Passes the identity alone, since nothing has to be called. A script must therefore hand in the
// very function it added; another function with the same body does not count as the same. The flag
// is forwarded as in AddTriggerHandler, although the Lua name speaks of Enter only.
void RemoveTriggerHandler(InstanceId trigger, int flag, const TriggerHandler& e)
{
    ColliderUtil::ColliderTriggerComponentRemoveColliderTriggerEnterByColliderInstance(trigger, flag,
                                                                                       e.GetFunction().GetIdentity());
}

void BindTriggers(Lua::Module module)
{
    using Trigger = ColliderTriggerComponent;
    // ColliderTag is readable as a property but is changed through SetColliderTag, while Collider
    // has both a getter and a setter.
    module.Class<Trigger, Behaviour>("ColliderTriggerComponent")
        .Method("AddCapsuleCollider", &Trigger::AddCapsuleCollider)
        .Method("AddSphereCollider", &Trigger::AddSphereCollider)
        .Method("AddBoxCollider", &Trigger::AddBoxCollider)
        .Method("AddRigidbody", &Trigger::AddRigidbody)
        .Method("SetColliderIsTrigger", &Trigger::SetColliderIsTrigger)
        .Method("SetColliderTag", &Trigger::SetColliderTag)
        .Property("Collider", &Trigger::GetCollider, &Trigger::SetCollider)
        .Property("ColliderTag", &Trigger::GetColliderTag)
        .Event("OnColliderTriggerEnter", &Trigger::OnColliderTriggerEnter)
        .Event("OnColliderTriggerExit", &Trigger::OnColliderTriggerExit)
        .Event("OnGlobalColliderTriggerEnter", &Trigger::OnGlobalColliderTriggerEnter)
        .Event("OnGlobalColliderTriggerExit", &Trigger::OnGlobalColliderTriggerExit);

    // The last two entries keep the names of the ColliderUtil functions but point at the wrappers
    // above. Binding those functions directly would make scripts supply an identity, which they
    // have no value for.
    module.Static("ColliderUtil")
        .Function("SetColliderEnable", &ColliderUtil::SetColliderEnable)
        .Function("GetColliderByInstance", &ColliderUtil::GetColliderByInstance)
        .Function("SetColliderTriggerComponentColliderEnable", &ColliderUtil::SetColliderTriggerComponentColliderEnable)
        .Function("GetColliderTriggerComponentColliderInstanceID",
                  &ColliderUtil::GetColliderTriggerComponentColliderInstanceID)
        .Function("ColliderClosestPoint", &ColliderUtil::ColliderClosestPoint)
        .Function("JudgeTwoColliderIntersects", &ColliderUtil::JudgeTwoColliderIntersects)
        .Function("JudgeColliderContainsPoint", &ColliderUtil::JudgeColliderContainsPoint)
        .Function("GetCapsuleColliderInfo", &ColliderUtil::GetCapsuleColliderInfo)
        .Function("ColliderTriggerComponentAddSphereCollider", ColliderUtil::ColliderTriggerComponentAddSphereCollider)
        .Function("ColliderTriggerComponentAddBoxCollider", ColliderUtil::ColliderTriggerComponentAddBoxCollider)
        .Function("ColliderTriggerComponentAddCapsuleCollider",
                  ColliderUtil::ColliderTriggerComponentAddCapsuleCollider)
        .Function("ColliderTriggerComponentAddExistCollider", &ColliderUtil::ColliderTriggerComponentAddExistCollider)
        .Function("ColliderTriggerComponentSetColliderTag", ColliderUtil::ColliderTriggerComponentSetColliderTag)
        .Function("ColliderTriggerComponentAddRigidbodyByColliderInstance",
                  ColliderUtil::ColliderTriggerComponentAddRigidbodyByColliderInstance)
        .Function("ColliderTriggerComponentSetColliderIsTrigger",
                  &ColliderUtil::ColliderTriggerComponentSetColliderIsTrigger)
        .Function("ColliderTriggerComponentOnColliderTriggerByColliderInstance", &AddTriggerHandler)
        .Function("ColliderTriggerComponentRemoveColliderTriggerEnterByColliderInstance", &RemoveTriggerHandler);
}

} // namespace

void BindPhysics(Lua::Api& api)
{
    // The braces build a separate module for each call from the same api. The first string puts
    // the general physics types under Engine; the second puts the trigger component and its
    // utility table under Trunel.
    BindColliders({api, "Engine"});
    BindTriggers({api, "Trunel"});
}

} // namespace Trunel::Bindings
