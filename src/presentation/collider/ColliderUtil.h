#pragma once

#include "presentation/collider/ColliderTriggerComponent.h"
#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// Colliders and trigger components for scripts, by the instance id of the component itself. For an id that names
/// nothing of the right kind a setter does nothing and a getter gives zeros. A flag is set when it is 1.
class ColliderUtil {
    using InstanceId = Engine::InstanceId;

public:
    static void SetColliderEnable(InstanceId collider, int flag);
    /// The flag is 1 for any live object, collider or not.
    static std::tuple<int, Engine::Collider*> GetColliderByInstance(InstanceId instance);
    static Floats3 ColliderClosestPoint(InstanceId collider, float x, float y, float z);
    // These two judge by the colliders' bounding boxes.
    static int JudgeTwoColliderIntersects(InstanceId collider, InstanceId otherCollider);
    static int JudgeColliderContainsPoint(InstanceId collider, float x, float y, float z);
    /// The centre, radius, height and axis.
    static std::tuple<float, float, float, float, float, int> GetCapsuleColliderInfo(InstanceId capsule);

    static void SetColliderTriggerComponentColliderEnable(InstanceId trigger, int flag);
    static InstanceId GetColliderTriggerComponentColliderInstanceID(InstanceId trigger);
    static void ColliderTriggerComponentAddExistCollider(InstanceId trigger, InstanceId collider);
    static void ColliderTriggerComponentSetColliderIsTrigger(InstanceId trigger, int flag);

    static constexpr auto ColliderTriggerComponentAddSphereCollider =
        ByInstanceID<&ColliderTriggerComponent::AddSphereCollider>;
    static constexpr auto ColliderTriggerComponentAddBoxCollider =
        ByInstanceID<&ColliderTriggerComponent::AddBoxCollider>;
    static constexpr auto ColliderTriggerComponentAddCapsuleCollider =
        ByInstanceID<&ColliderTriggerComponent::AddCapsuleCollider>;
    static constexpr auto ColliderTriggerComponentSetColliderTag =
        ByInstanceID<&ColliderTriggerComponent::SetColliderTag>;
    static constexpr auto ColliderTriggerComponentAddRigidbodyByColliderInstance =
        ByInstanceID<&ColliderTriggerComponent::AddRigidbody>;

    // `flag` picks the event: 1 enter, 2 exit, 3 global enter, 4 global exit. `key` identifies the handler.
    static void ColliderTriggerComponentOnColliderTriggerByColliderInstance(
        InstanceId trigger, int flag, ColliderTriggerComponent::ColliderTriggerComponentDelegate e, const void* key);
    static void ColliderTriggerComponentRemoveColliderTriggerEnterByColliderInstance(InstanceId trigger, int flag,
                                                                                     const void* key);
};

} // namespace Trunel
