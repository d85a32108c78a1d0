#pragma once

#include "map/camera/MapCameraMoveComponent.h"
#include "map2d/walk/Map2DWalkComponent.h"

namespace Trunel {

using Map2DCameraMoveCallback = std::function<void()>;

/// Makes the camera of its scene object ease after the main walker while that walks, and jump when it jumps.
class Map2DCameraMoveComponent : public MapCameraMoveComponent {
public:
    void SetMap2DCameraMoveCallback(Map2DCameraMoveCallback callback)
    {
        m_Map2DCameraMoveCallback = std::move(callback);
    }

    /// A custom size above 0 replaces the camera's own, as far as it fits the border.
    void SetBorder(float customOrthSize, const MapRect& border);
    /// Puts the camera on the walker, and takes over the walker's standing callbacks.
    void BindMainWalker(Map2DWalkComponent& walker);
    /// Lets go of the walker and the callback. The position, the border and the speed stay.
    void Reset();

    bool IsCameraFollowing() const { return m_IsCameraFollowing; }
    /// The share of the remaining distance that is covered in a second. At 0 or less the camera sticks to the walker.
    float GetCameraFollowSpeed() const { return m_CameraFollowSpeed; }
    void SetCameraFollowSpeed(float speed) { m_CameraFollowSpeed = speed; }

private:
    void OnFrame() override;
    void OnWalkerJumpEnd(bool isInterrupt);
    void JumpToWalker();
    void UnbindMainWalker();
    void NotifyCameraMoveCallback() const;

    Engine::Handle<Map2DWalkComponent> m_MainWalker;
    bool m_IsCameraFollowing = false;
    bool m_IsWalkerMoving = false;
    float m_CameraFollowSpeed = 2;
    Map2DCameraMoveCallback m_Map2DCameraMoveCallback;
};

} // namespace Trunel
