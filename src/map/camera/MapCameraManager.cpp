/*
 * Measures how far the bound camera has moved or zoomed since a recorded state, and derives its
 * view from the move component's half extents. A check that succeeds makes the current value the
 * new starting point, while one that fails leaves the old one, so small steps add up.
 */
#include "map/camera/MapCameraManager.h"

#include "platform/engine/scene/Transform.h"

namespace Trunel {
namespace {

bool HasChangedBy(float value, float last, float threshold)
{
    // The first test matters for a threshold of 0, which a camera at rest would otherwise meet on
    // every check.
    return value != last && std::abs(value - last) >= threshold;
}

} // namespace

MapRect MapCameraManager::GetCameraViewRectFast() const
{
    const Engine::Camera* camera = GetCamera();
    return camera ? GetCameraViewRectFastByPos(camera->GetTransform().GetPosition()) : MapRect();
}

MapRect MapCameraManager::GetCameraViewRectFastByPos(Vector2 pos) const
{
    const MapCameraMoveComponent* moveComponent = m_MoveComponent.Get();
    return moveComponent ? MapRect::Around(pos, moveComponent->GetCameraHalfSize()) : MapRect();
}

void MapCameraManager::SetBindCamera(Engine::Camera* camera, MapCameraMoveComponent* moveComponent)
{
    m_BindCamera = camera;
    m_MoveComponent = moveComponent;
    // Without this, the first check would compare the new camera with the state of the previous
    // one.
    RecordCameraState();
}

void MapCameraManager::RecordCameraState()
{
    const Engine::Camera* camera = GetCamera();
    m_CameraLastPos = camera ? Vector2(camera->GetTransform().GetPosition()) : Vector2();
    m_CameraLastOrthSize = camera ? camera->GetOrthographicSize() : 0;
}

bool MapCameraManager::CheckCameraTriggerMove(float triggerMoveDistance)
{
    const Engine::Camera* camera = GetCamera();
    if (!camera)
        return false;
    const Vector2 pos = camera->GetTransform().GetPosition();
    // Each axis is measured on its own: with a threshold of 1, a move by (0.7, 0.7) does not
    // count. Three steps of 0.4 along x do, at the third, because the total is then 1.2.
    if (!HasChangedBy(pos.x, m_CameraLastPos.x, triggerMoveDistance) &&
        !HasChangedBy(pos.y, m_CameraLastPos.y, triggerMoveDistance))
        return false;
    m_CameraLastPos = pos;
    return true;
}

bool MapCameraManager::CheckCameraTriggerOrthSizeChange(float triggerMoveOrthSize)
{
    const Engine::Camera* camera = GetCamera();
    if (!camera || !HasChangedBy(camera->GetOrthographicSize(), m_CameraLastOrthSize, triggerMoveOrthSize))
        return false;
    m_CameraLastOrthSize = camera->GetOrthographicSize();
    return true;
}

} // namespace Trunel
