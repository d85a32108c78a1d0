#pragma once

#include "platform/engine/physics/Collider.h"

#include <limits>
#include <optional>
#include <vector>

namespace Trunel::Engine {

struct RayHit {
    Handle<Engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// Queries over the colliders as they are at the moment of the call, triggers included. A layer mask has a bit for
/// each layer of scene objects.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float AnyDistance = std::numeric_limits<float>::infinity();

    /// The nearest hit. A ray does not hit a collider that it starts in.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = AnyDistance, int layerMask = AllLayers);
    /// One hit for each collider along the ray, oldest collider first.
    static std::vector<RayHit> CastRayThrough(const Ray& ray, float maxDistance = AnyDistance,
                                              int layerMask = AllLayers);
    /// The colliders that touch the sphere, oldest first.
    static std::vector<Collider*> FindInSphere(Vector3 center, float radius);
};

} // namespace Trunel::Engine
