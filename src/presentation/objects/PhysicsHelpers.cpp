/*
 * Casts rays from a screen point of a camera and sets up capsule and box colliders. The ray
 * functions build the ray with ScreenPointToRay. Those for a single hit use Physics::CastRay, and
 * those for all hits go through ReadAllHits, which takes a small function that picks what to keep
 * of a hit. The collider functions come in pairs: the Params one adds or reuses the component and
 * switches it on, and the Enabled one only toggles a component that is already there.
 */
#include "presentation/objects/PhysicsHelpers.h"

#include <algorithm>

namespace Trunel {

using Engine::InstanceId;
using Engine::Physics;
using Engine::RayHit;

namespace {

/// What `read` makes of each hit.
template <class Read, class List = std::vector<std::invoke_result_t<Read, const RayHit&>>>
std::optional<List> ReadAllHits(const Ray& ray, float maxDistance, int layerMask, Read read)
{
    // The element type follows from what the function passed in returns, so ids, names and whole
    // hits share this code.
    List list;
    std::ranges::transform(Physics::CastRayThrough(ray, maxDistance, layerMask), std::back_inserter(list), read);
    // No hits give null, not an empty list: three hits make a list of three, and none makes
    // nullopt. Callers must test the optional before they read it.
    return list.empty() ? std::nullopt : std::optional(std::move(list));
}

} // namespace

Engine::Collider* PhysicsHelpers::CameraScreenPointRaycast(const Camera& camera, float screenX, float screenY,
                                                           float maxDistance, int layerMask)
{
    const auto hit = Physics::CastRay(camera.ScreenPointToRay({screenX, screenY}), maxDistance, layerMask);
    // A miss gives null, which the id form below turns into 0 and the name form into a null
    // string.
    return hit ? hit->Collider.Get() : nullptr;
}

InstanceId PhysicsHelpers::CameraScreenPointRaycastColliderID(const Camera& camera, float screenX, float screenY,
                                                              float maxDistance, int layerMask)
{
    return GetIdOrZero(CameraScreenPointRaycast(camera, screenX, screenY, maxDistance, layerMask));
}

NullableString PhysicsHelpers::CameraScreenPointRaycastColliderName(const Camera& camera, float screenX, float screenY,
                                                                    float maxDistance, int layerMask)
{
    const Engine::Collider* collider = CameraScreenPointRaycast(camera, screenX, screenY, maxDistance, layerMask);
    // The name is wrapped explicitly because both branches of the conditional need a common type,
    // and a plain string and nullopt have none.
    return collider ? NullableString(collider->GetName()) : std::nullopt;
}

std::tuple<bool, InstanceId, Vector3> PhysicsHelpers::CameraScreenPointRaycastCollideData(const Camera& camera,
                                                                                          float screenX, float screenY,
                                                                                          float maxDistance,
                                                                                          int layerMask)
{
    // Casts for itself, since CameraScreenPointRaycast returns the collider alone and the hit
    // point would be lost.
    const auto hit = Physics::CastRay(camera.ScreenPointToRay({screenX, screenY}), maxDistance, layerMask);
    // A miss gives false, id 0 and a default point, so the flag has to be checked before the point
    // is used.
    if (!hit)
        return {};
    return {true, hit->Collider.GetId(), hit->Point};
}

std::optional<std::vector<InstanceId>>
PhysicsHelpers::CameraScreenPointRaycastAllColliderIDs(const Camera& camera, float screenX, float screenY,
                                                       float maxDistance, int layerMask)
{
    return ReadAllHits(camera.ScreenPointToRay({screenX, screenY}), maxDistance, layerMask,
                       [](const RayHit& hit) { return hit.Collider.GetId(); });
}

std::optional<std::vector<std::string>>
PhysicsHelpers::CameraScreenPointRaycastAllColliderNames(const Camera& camera, float screenX, float screenY,
                                                         float maxDistance, int layerMask)
{
    // The lambda's deduced return type is a value, so the list owns copies of the names and does
    // not refer to the colliders.
    return ReadAllHits(camera.ScreenPointToRay({screenX, screenY}), maxDistance, layerMask,
                       [](const RayHit& hit) { return hit.Collider->GetName(); });
}

std::optional<std::vector<RayHit>>
PhysicsHelpers::CameraScreenPointRaycastAllColliderDatas(const Camera& camera, float screenX, float screenY,
                                                         float maxDistance, int layerMask)
{
    return ReadAllHits(camera.ScreenPointToRay({screenX, screenY}), maxDistance, layerMask,
                       [](const RayHit& hit) { return hit; });
}

std::tuple<float, float, float, float, float, float>
PhysicsHelpers::CameraScreenPointToRay(const Camera& camera, float screenX, float screenY)
{
    const Ray ray = camera.ScreenPointToRay({screenX, screenY});
    // Joined into one flat tuple, origin first: origin (0, 1, 0) with direction (0, 0, 1) gives
    // (0, 1, 0, 0, 0, 1).
    return std::tuple_cat(ToFloats(ray.origin), ToFloats(ray.direction));
}

Engine::CapsuleCollider& PhysicsHelpers::SetCapsuleColliderParams(SceneObject& object, bool isTrigger, float radius,
                                                                  float height, int direction)
{
    // A capsule already on the object is reused and its trigger flag, radius, height and direction
    // are overwritten. Its centre is not set here, so an earlier one stays, whereas
    // SetBoxColliderParams does set it.
    auto& capsule = object.GetOrAddComponent<Engine::CapsuleCollider>();
    capsule.SetTrigger(isTrigger);
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(direction);
    // Needed for a reused capsule that SetCapsuleColliderEnabled had switched off.
    capsule.SetEnabled(true);
    return capsule;
}

void PhysicsHelpers::SetCapsuleColliderEnabled(SceneObject& object, bool isEnabled)
{
    if (auto* capsule = object.GetComponent<Engine::CapsuleCollider>())
        capsule->SetEnabled(isEnabled);
}

void PhysicsHelpers::SetCapsuleColliderEnabledByInstance(InstanceId id, int flag)
{
    // Only 1 enables, so 2 disables just as 0 does. An id that names no object is ignored by the
    // form.
    ByInstanceID<&SetCapsuleColliderEnabled>(id, flag == 1);
}

void PhysicsHelpers::SetBoxColliderParams(SceneObject& object, bool isTrigger, float sizeX, float sizeY, float sizeZ,
                                          float centerX, float centerY, float centerZ)
{
    // Calling this again resizes the same box instead of adding a second one.
    auto& box = object.GetOrAddComponent<Engine::BoxCollider>();
    box.SetTrigger(isTrigger);
    box.SetSize({sizeX, sizeY, sizeZ});
    box.SetCenter({centerX, centerY, centerZ});
    box.SetEnabled(true);
}

void PhysicsHelpers::SetBoxColliderEnabled(SceneObject& object, bool isEnabled)
{
    // No box is added here, so enabling has no effect until SetBoxColliderParams or other code has
    // put one on the object.
    if (auto* box = object.GetComponent<Engine::BoxCollider>())
        box->SetEnabled(isEnabled);
}

void PhysicsHelpers::SetBoxColliderEnabledByInstance(InstanceId id, int flag)
{
    ByInstanceID<&SetBoxColliderEnabled>(id, flag == 1);
}

} // namespace Trunel
