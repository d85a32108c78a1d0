#pragma once

#include "map/MapRect.h"
#include "platform/engine/render/Camera.h"

namespace Trunel {

/// Base of the behaviours that move a map's camera. It keeps the position and size that the camera is to have, and
/// the rules that hold its view inside the map. A camera that is not orthographic has no limits and an empty view.
class MapCameraMoveComponent : public Engine::Behaviour {
public:
    float GetCameraHalfWidth() const { return m_CameraHalfSize.x; }
    float GetCameraHalfHeight() const { return m_CameraHalfSize.y; }
    Vector2 GetCameraHalfSize() const { return m_CameraHalfSize; }

protected:
    MapCameraMoveComponent() = default;

    /// Starts from where the camera on this scene object is now.
    void InitBorder(const MapRect& border);

    float GetCameraOrthSize() const { return m_CameraOrthSize; }
    /// The largest size whose view fits the border.
    float GetCameraMaxOrthSize() const { return m_CameraMaxOrthSize; }
    /// The size, brought between 0 and the maximum.
    float LimitOrthSize(float orthSize) const;
    /// Takes a size, which the half extents and the range of the centre follow. The camera is left alone.
    void RefreshOrthSizeAndBorder(float orthSize);
    void WriteCameraOrthSize();

    Vector2 GetCameraPos() const { return m_CameraPos; }
    /// Takes the centre nearest to `pos` that keeps the view inside the border, and returns on how many axes that is
    /// not `pos`. A view that is too large keeps its left or bottom edge inside. The camera is left alone.
    int LimitBorder(Vector2 pos);
    void WriteCameraPos();

private:
    bool IsOrthographic() const { return m_Camera && m_Camera->IsOrthographic(); }

    Engine::Handle<Engine::Camera> m_Camera;
    MapRect m_Border;
    float m_CameraMaxOrthSize = 0;
    float m_CameraOrthSize = 0;
    Vector2 m_CameraHalfSize;
    Vector2 m_CameraPos;
};

} // namespace Trunel
