#pragma once

#include "map/camera/MapCameraManager.h"
#include "map2d/Map2DContext.h"
#include "map2d/camera/Map2DCameraMoveComponent.h"

namespace Trunel {

using BindMap2DCameraCallbacks = MapCallbacks;

/// Binds a camera to the map and its main walker, and passes every change of the view on to the listeners.
class Map2DCameraManager : public MapCameraManager {
public:
    /// `standingCallbacks` hear how every bind ends, after the caller of that bind.
    Map2DCameraManager(Map2DContext& context, BindMap2DCameraCallbacks standingCallbacks);

    /// Succeeds when the floor under the first view is there. Only the latest bind is answered.
    void BindCamera(Engine::Camera* camera, BindMap2DCameraCallbacks callbacks = {}, UserData userData = {});
    void BindMainWalker(Map2DWalkComponent* walker);
    void ResetBindCamera();

    /// Only for the camera that is bound.
    void SetCameraFollowSpeed(float speed);
    /// The size for a camera that has a pixel-perfect component. Any other keeps its own.
    float GetPixelPerfectOrthSize() const { return m_PixelPerfectOrthSize; }
    void SetCameraOrthSize(float orthSize);

private:
    void InitCameraMoveComponent(Engine::Camera& camera);
    /// Returns whether the camera is pixel-perfect.
    bool InitCameraPixelPerfect(const Engine::Camera& camera) const;
    void RefreshCameraBorder();
    void OnCameraMove();
    void OnLoadMap2DFloorSlicesComplete(const Caller<BindMap2DCameraCallbacks>& caller);

    Map2DContext& m_Context;
    BindMap2DCameraCallbacks m_StandingCallbacks;
    Engine::Handle<Map2DCameraMoveComponent> m_BindCameraMoveComponent;
    Engine::Handle<Map2DWalkComponent> m_MainWalker;
    float m_PixelPerfectOrthSize = 1.8F;
    /// Ends with the next bind, or the reset.
    Lifetime m_Bind;
};

} // namespace Trunel
