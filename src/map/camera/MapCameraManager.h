#pragma once

#include "map/camera/MapCameraMoveComponent.h"
#include "platform/base/Event.h"

namespace Trunel {

/// Base of the camera managers of both maps: which camera is bound, what it sees, and who wants to hear that it moved.
class MapCameraManager {
public:
    /// Null while none is bound.
    Engine::Camera* GetCamera() const { return m_BindCamera.Get(); }

    // All zero while no camera is bound.
    MapRect GetCameraViewRectFast() const;
    /// What the camera would see from there.
    MapRect GetCameraViewRectFastByPos(Vector2 pos) const;

    /// Listeners stay for good, and are called in the order in which they were added.
    void AddCameraMoveCallback(std::function<void()> callback) { m_CameraMoved.Add(std::move(callback)); }
    void NotifyCameraMoveCallback() const { m_CameraMoved.Raise(); }

protected:
    MapCameraManager() = default;

    /// Nulls unbind.
    void SetBindCamera(Engine::Camera* camera, MapCameraMoveComponent* moveComponent);

    /// Remembers where the camera is, and its size, to measure the next change from.
    void RecordCameraState();
    // Whether the camera has changed at all, and by at least the threshold, since the last time these said so.
    bool CheckCameraTriggerMove(float triggerMoveDistance);
    bool CheckCameraTriggerOrthSizeChange(float triggerMoveOrthSize);

private:
    Engine::Handle<Engine::Camera> m_BindCamera;
    Engine::Handle<MapCameraMoveComponent> m_MoveComponent;
    Vector2 m_CameraLastPos;
    float m_CameraLastOrthSize = 0;
    Event<> m_CameraMoved;
};

} // namespace Trunel
