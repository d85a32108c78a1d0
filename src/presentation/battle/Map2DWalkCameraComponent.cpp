/*
 * Moves a camera with its target, limits its position so that the view stays inside the map, and
 * rings the view with colliders. The half view measured at creation feeds both the ranges and the
 * walls, so creation must come before the map size is set.
 */
#include "presentation/battle/Map2DWalkCameraComponent.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>

namespace Trunel::ViDeva {
namespace {

std::optional<float> CameraRangeOf(float mapSize, float halfView)
{
    // With a map 30 wide and a half view of 10, the camera may go 15 - 10 = 5 to either side. A
    // map smaller than the view gives 0, which pins the camera to the centre.
    return mapSize > 0 ? std::optional(std::max(0.0F, mapSize / 2 - halfView)) : std::nullopt;
}

float KeepInRange(float position, std::optional<float> range)
{
    return range ? std::clamp(position, -*range, *range) : position;
}

} // namespace

void Map2DWalkCameraComponent::BoundTarget(Engine::Handle<Engine::Transform> target, Vector2 /*offset*/)
{
    m_BoundTransform = target;
    Follow();
}

void Map2DWalkCameraComponent::SetMapSize(float width, float height)
{
    m_RangeX = CameraRangeOf(width, m_HalfView.x);
    m_RangeY = CameraRangeOf(height, m_HalfView.y);
    // Follow skips a target that the camera is already on, so a narrower range has to be applied
    // here.
    if (m_BoundTransform && (m_RangeX || m_RangeY))
        PlaceWithinRange();
    BuildWalls();
}

void Map2DWalkCameraComponent::OnCreate()
{
    m_CameraPos = GetTransform().GetPosition();
    // An orthographic size of 5 at an aspect of 1.6 gives a half view of 8 by 5.
    if (const auto* camera = GetSceneObject().GetComponent<Engine::Camera>())
        m_HalfView = Vector2(camera->GetAspect(), 1) * camera->GetOrthographicSize();
}

void Map2DWalkCameraComponent::Follow()
{
    if (!m_BoundTransform)
        return;
    const Vector2 target = m_BoundTransform->GetPosition();
    if (target == GetCameraPos())
        return;
    m_CameraPos = {target, m_CameraPos.z};
    PlaceWithinRange();
}

void Map2DWalkCameraComponent::PlaceWithinRange()
{
    m_CameraPos.x = KeepInRange(m_CameraPos.x, m_RangeX);
    m_CameraPos.y = KeepInRange(m_CameraPos.y, m_RangeY);
    GetTransform().SetPosition(m_CameraPos);
}

void Map2DWalkCameraComponent::BuildWalls()
{
    const auto oldWalls = std::exchange(m_Walls, {});
    // With that half view of 8 by 5, the first pair is 18 by 1 at y 5.5 and -5.5, so the inner
    // faces lie on the edges of the view.
    const auto addPair = [&](Vector2 size, Vector2 center) {
        for (const Vector2& side : {center, -center}) {
            auto& wall = GetSceneObject().AddComponent<Engine::BoxCollider2D>();
            wall.SetSize(size);
            wall.SetCenter({side, 0});
            m_Walls.emplace_back(wall);
        }
    };
    // One unit thick, and long enough to close the corners.
    if (m_RangeY)
        addPair({2 * m_HalfView.x + 2, 1}, {0, m_HalfView.y + 0.5F});
    if (m_RangeX)
        addPair({1, 2 * m_HalfView.y + 2}, {-(m_HalfView.x + 0.5F), 0});
    // Last, because scripts hear of the contacts that end with them.
    for (const auto wall : oldWalls)
        Engine::DestroyImmediate(wall.Get());
}

} // namespace Trunel::ViDeva
