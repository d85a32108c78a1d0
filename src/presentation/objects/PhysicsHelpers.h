#pragma once

#include "platform/base/Strings.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// EngineUtil's rays through screen points, and its helpers for the colliders of a scene object.
class PhysicsHelpers {
    using Camera = Engine::Camera;
    using InstanceId = Engine::InstanceId;
    using SceneObject = Engine::SceneObject;

public:
    // The nearest hit; null or 0 when there is none.
    static Engine::Collider* CameraScreenPointRaycast(const Camera& camera, float screenX, float screenY,
                                                      float maxDistance, int layerMask);
    static InstanceId CameraScreenPointRaycastColliderID(const Camera& camera, float screenX, float screenY,
                                                         float maxDistance, int layerMask);
    static NullableString CameraScreenPointRaycastColliderName(const Camera& camera, float screenX, float screenY,
                                                               float maxDistance, int layerMask);
    /// Whether there is a hit, its collider and its point.
    static std::tuple<bool, InstanceId, Vector3> CameraScreenPointRaycastCollideData(const Camera& camera,
                                                                                     float screenX, float screenY,
                                                                                     float maxDistance, int layerMask);

    // Every hit, not sorted by distance; null rather than empty.
    static std::optional<std::vector<InstanceId>> CameraScreenPointRaycastAllColliderIDs(const Camera& camera,
                                                                                         float screenX, float screenY,
                                                                                         float maxDistance,
                                                                                         int layerMask);
    static std::optional<std::vector<std::string>>
    CameraScreenPointRaycastAllColliderNames(const Camera& camera, float screenX, float screenY, float maxDistance,
                                             int layerMask);
    static std::optional<std::vector<Engine::RayHit>>
    CameraScreenPointRaycastAllColliderDatas(const Camera& camera, float screenX, float screenY, float maxDistance,
                                             int layerMask);

    /// The origin, then the direction.
    static std::tuple<float, float, float, float, float, float> CameraScreenPointToRay(const Camera& camera,
                                                                                       float screenX, float screenY);

    // "Params" adds the collider when the object has none of that shape, and enables it.
    static Engine::CapsuleCollider& SetCapsuleColliderParams(SceneObject& object, bool isTrigger, float radius,
                                                             float height, int direction);
    static void SetCapsuleColliderEnabled(SceneObject& object, bool isEnabled);
    static void SetCapsuleColliderEnabledByInstance(InstanceId id, int flag);
    static void SetBoxColliderParams(SceneObject& object, bool isTrigger, float sizeX, float sizeY, float sizeZ,
                                     float centerX, float centerY, float centerZ);
    static constexpr auto SetBoxColliderParamsByInstance = ByInstanceID<&SetBoxColliderParams>;
    static void SetBoxColliderEnabled(SceneObject& object, bool isEnabled);
    static void SetBoxColliderEnabledByInstance(InstanceId id, int flag);
};

} // namespace Trunel
