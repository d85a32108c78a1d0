#pragma once

#include "map/camera/MapCameraManager.h"
#include "mapslg/MapSlgData.h"

namespace Trunel {

class MapSlgCameraMoveComponent : public MapCameraMoveComponent {
public:
    using MapCameraMoveComponent::GetCameraOrthSize;
    using MapCameraMoveComponent::GetCameraPos;
    using MapCameraMoveComponent::InitBorder;

    /// The size is limited first, so that the centre's range is that of the size which the camera gets.
    void SetCameraOrthSizeAndPos(float orthSize, Vector2 pos);
};

/// Holds the camera inside the world map, and reports each change of a cell or more.
class MapSlgCameraManager : public MapCameraManager {
public:
    /// Comes with the level of detail that the new size belongs to.
    Event<int> OrthSizeChanged;

    explicit MapSlgCameraManager(const MapSlgData& data) : m_Data(data) {}

    /// Returns the error, if any.
    NullableString BindCamera(Engine::Camera* camera, int lod, Vector2 pos);
    void ResetBindCamera();

    // Zero while no camera is bound.
    Vector2 GetCameraPos() const { return m_Mover ? m_Mover->GetCameraPos() : Vector2(0); }
    float GetCameraOrthSize() const { return m_Mover ? m_Mover->GetCameraOrthSize() : 0; }

    void SetCameraOrthSizeAndPos(float orthSize, Vector2 pos);
    /// Reports nothing.
    void ShowLodWithCameraPos(int lod, Vector2 pos);
    int CalcLodByCameraOrthSize(float orthSize) const;

private:
    const MapSlgData& m_Data;
    Engine::Handle<MapSlgCameraMoveComponent> m_Mover;
};

} // namespace Trunel
