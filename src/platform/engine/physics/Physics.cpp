/*
 * Answers ray and sphere queries in two stages. The broad phase first gathers bodies whose bounds
 * are reached, after PhysicsWorld has taken in the queued changes, and an exact test on each
 * candidate then decides. Candidates are sorted by instance id, so the results do not depend on
 * the order in which the tree is walked.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/physics/CollisionBody.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>

namespace Trunel::Engine {
namespace {

/// Gathers the colliders whose bounds a query reaches.
struct Candidates final : btBroadphaseRayCallback {
    bool process(const btBroadphaseProxy* proxy) override
    {
        // Flat bodies share the broad phase with the others, so they have to be left out here.
        if (proxy->m_collisionFilterGroup == CollisionBody::SpatialGroup)
            Bodies.push_back(&CollisionBody::Of(*proxy));
        return true;
    }

    std::vector<const CollisionBody*> TakeOldestFirst()
    {
        std::ranges::sort(Bodies, {}, [](const CollisionBody* body) { return body->Owner.GetInstanceID(); });
        return std::move(Bodies);
    }

    std::vector<const CollisionBody*> Bodies;
};

std::vector<const CollisionBody*> FindCandidates(const Ray& ray, float length)
{
    Candidates candidates;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along an axis has zeros in its direction, and a huge number stands in for the
        // infinite inverse.
        candidates.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / ray.direction[axis];
        candidates.m_signs[axis] = ray.direction[axis] < 0;
    }
    candidates.m_lambda_max = length;
    const btVector3 from = ToBullet(ray.origin);
    PhysicsWorld::Get().Update().getBroadphase()->rayTest(from, from + ToBullet(ray.direction) * length, candidates);
    return candidates.TakeOldestFirst();
}

std::vector<const CollisionBody*> FindCandidates(const Bounds& bounds)
{
    Candidates candidates;
    PhysicsWorld::Get().Update().getBroadphase()->aabbTest(ToBullet(bounds.Min), ToBullet(bounds.Max), candidates);
    return candidates.TakeOldestFirst();
}

} // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, int layerMask)
{
    const std::vector<RayHit> hits = CastRayThrough(ray, maxDistance, layerMask);
    // Among equal distances the first one wins, which is the hit with the lowest instance id.
    return hits.empty() ? std::nullopt : std::optional(std::ranges::min(hits, {}, &RayHit::Distance));
}

std::vector<RayHit> Physics::CastRayThrough(const Ray& ray, float maxDistance, int layerMask)
{
    const Vector3 direction = Math::NormalizeOrZero(ray.direction);
    // The negated comparison also turns away a distance that is NaN, which `maxDistance <= 0`
    // would let through.
    if (!Math::IsFinite(ray.origin + direction) || direction == Vector3() || !(maxDistance > 0))
        return {};
    // Bullet's own cast against a convex shape reports some near misses as hits, so it only finds the candidates.
    const Ray cast{ray.origin, direction};
    std::vector<RayHit> hits;
    // An infinite distance is capped, because infinity times a zero part of the direction would
    // make the end point NaN.
    for (const CollisionBody* body : FindCandidates(cast, std::min(maxDistance, std::numeric_limits<float>::max()))) {
        // The shift binds tighter than the `&`: mask 5 has bits 0 and 2, so layer 2 gives 5 >> 2 &
        // 1 = 1 and passes, while layer 1 gives 0.
        if ((layerMask >> body->Owner.GetSceneObject().GetLayer() & 1) == 0)
            continue;
        if (const auto entry = body->Owner.GetVolume().FindEntry(cast); entry && entry->Distance <= maxDistance)
            hits.push_back({body->Owner, cast.origin + direction * entry->Distance, entry->Normal, entry->Distance});
    }
    return hits;
}

std::vector<Collider*> Physics::FindInSphere(Vector3 center, float radius)
{
    // An infinite radius is capped to stay finite, while a NaN one passes through `min` and is
    // turned away by IsFinite below.
    const Volume sphere{.Center = center, .Radius = std::min(radius, std::numeric_limits<float>::max())};
    if (!sphere.IsFinite() || radius < 0)
        return {};
    PlacedShape probe;
    probe.SetVolume(sphere);
    std::vector<Collider*> found;
    for (const CollisionBody* body : FindCandidates(sphere.GetBounds())) {
        if (probe.Touches(*body))
            found.push_back(&body->Owner);
    }
    return found;
}

} // namespace Trunel::Engine
