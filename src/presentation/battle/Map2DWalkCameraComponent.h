#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/scene/Transform.h"

#include <optional>
#include <vector>

namespace Trunel::ViDeva {

/// Keeps the orthographic camera of its object over a target, without lag, and its view inside the map. The size of
/// the view is read once, at creation.
class Map2DWalkCameraComponent final : public Engine::Behaviour {
public:
    /// Jumps to the target at once. The offset takes no part in the position.
    void BoundTarget(Engine::Handle<Engine::Transform> target, Vector2 offset);
    /// The map is centred on the origin, and endless along an axis whose size is not positive. Along the others the
    /// view is walled in by 2D colliders, which move with it and replace those of an earlier call.
    void SetMapSize(float width, float height);

    float GetCameraHalfWidth() const { return m_HalfView.x; }
    float GetCameraHalfHeight() const { return m_HalfView.y; }
    Vector2 GetCameraPos() const { return m_CameraPos; }

private:
    void OnCreate() override;
    void OnFrame() override { Follow(); }

    void Follow();
    void PlaceWithinRange();
    void BuildWalls();

    Vector3 m_CameraPos{0};
    Vector2 m_HalfView{0};
    Engine::Handle<Engine::Transform> m_BoundTransform;
    /// How far the camera may go from the origin, to either side.
    std::optional<float> m_RangeX;
    std::optional<float> m_RangeY;
    std::vector<Engine::Handle<Engine::BoxCollider2D>> m_Walls;
};

} // namespace Trunel::ViDeva
