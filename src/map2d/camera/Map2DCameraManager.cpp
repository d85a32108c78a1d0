/*
 * Connects one camera at a time to the map, its main walker and the listeners of the view. A bind
 * prepares the move component, sets the border, puts the camera on the walker, and then asks for
 * the floor slices, whose completion reports success. After that the move component calls
 * OnCameraMove, which passes on real changes only. The walker and the pixel-perfect size are
 * remembered apart from the camera, so they may be set before it is bound.
 */
#include "map2d/camera/Map2DCameraManager.h"

#include "kernel/log/Log.h"
#include "map2d/culling/Map2DCullingManager.h"
#include "map2d/floor/Map2DFloorManager.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

Map2DCameraManager::Map2DCameraManager(Map2DContext& context, BindMap2DCameraCallbacks standingCallbacks)
    : m_Context(context), m_StandingCallbacks(std::move(standingCallbacks))
{
}

// A null camera is answered with a failure before anything is touched, so an earlier bind stays in
// force.
void Map2DCameraManager::BindCamera(Engine::Camera* camera, BindMap2DCameraCallbacks callbacks, UserData userData)
{
    if (!camera) {
        const std::string message = "Map2D Bind Camera Error: Can't Find MainCamera!";
        const std::string sceneAssetName = MapStage::GetActiveSceneAssetName();
        Log::Error("[Trunel] {0}", message);
        Engine::Guarded([&] { Call(callbacks.OnFailure, sceneAssetName, message, userData); });
        Call(m_StandingCallbacks.OnFailure, sceneAssetName, message, userData);
        return;
    }
    Log::Info("[Trunel] Start Bind Map2D Camera!");
    // This must come before InitCameraMoveComponent, which ties the new move callback to m_Bind;
    // ending it later would cut that callback off too.
    m_Bind.End();
    InitCameraMoveComponent(*camera);
    // The border is set before the walker is bound, because binding jumps the camera to the walker
    // within that border.
    RefreshCameraBorder();
    if (m_MainWalker)
        m_BindCameraMoveComponent->BindMainWalker(*m_MainWalker);
    RecordCameraState();

    const Caller<BindMap2DCameraCallbacks> caller{std::move(callbacks), std::move(userData)};
    m_Context.FloorManager->ShowCameraFloorSlices(
        m_Bind.Bind([this, caller](float, auto&) { OnLoadMap2DFloorSlicesComplete(caller); }));
    m_Context.CullingManager->RefreshCameraCulling();
}

// Without a bound camera the walker is only remembered, and BindCamera hands it on later. With
// one, the move component jumps to the walker without calling back, so the new view is recorded
// and announced here.
void Map2DCameraManager::BindMainWalker(Map2DWalkComponent* walker)
{
    m_MainWalker = walker;
    if (!walker || !m_BindCameraMoveComponent)
        return;
    m_BindCameraMoveComponent->BindMainWalker(*walker);
    RecordCameraState();
    NotifyCameraMoveCallback();
}

void Map2DCameraManager::ResetBindCamera()
{
    m_Bind.End();
    if (auto* moveComponent = std::exchange(m_BindCameraMoveComponent, nullptr).Get())
        moveComponent->Reset();
    m_MainWalker = nullptr;
    SetBindCamera(nullptr, nullptr);
}

void Map2DCameraManager::SetCameraFollowSpeed(float speed)
{
    if (m_BindCameraMoveComponent)
        m_BindCameraMoveComponent->SetCameraFollowSpeed(speed);
}

// The size is kept even when no camera is bound, and the next bind applies it. A size of 0 or less
// switches the pixel-perfect setup off, and the camera keeps its own size.
void Map2DCameraManager::SetCameraOrthSize(float orthSize)
{
    m_PixelPerfectOrthSize = orthSize;
    if (GetCamera() && m_BindCameraMoveComponent)
        RefreshCameraBorder();
}

void Map2DCameraManager::InitCameraMoveComponent(Engine::Camera& camera)
{
    auto& moveComponent = camera.GetSceneObject().GetOrAddComponent<Map2DCameraMoveComponent>();
    // Also when it is the same one: nobody is to hear of the camera before the bind shows the first view.
    if (m_BindCameraMoveComponent)
        m_BindCameraMoveComponent->Reset();
    m_BindCameraMoveComponent = moveComponent;
    moveComponent.SetMap2DCameraMoveCallback(m_Bind.Bind(this, &Map2DCameraManager::OnCameraMove));
    SetBindCamera(&camera, &moveComponent);
}

bool Map2DCameraManager::InitCameraPixelPerfect(const Engine::Camera& camera) const
{
    auto* pixelPerfect = camera.GetSceneObject().GetComponent<Engine::PixelPerfectCamera>();
    if (!pixelPerfect || !(m_PixelPerfectOrthSize > 0))
        return false;
    const Vector2Int screenSize = Engine::Screen::GetSize();
    // The orthographic size is half the height of the view, so a screen 1000 pixels high at size
    // 1.8 gives 1000 / 3.6 = 277.8, cut to 277 pixels per unit. A size above half the pixel height
    // would give 0, which the next lines raise to 1.
    const int pixelsPerUnit = Math::FloorToInt(static_cast<float>(screenSize.y) / (2 * m_PixelPerfectOrthSize));
    pixelPerfect->SetReferenceResolution(screenSize);
    pixelPerfect->SetAssetsPixelsPerUnit(std::max(pixelsPerUnit, 1));
    return true;
}

void Map2DCameraManager::RefreshCameraBorder()
{
    const float customOrthSize = InitCameraPixelPerfect(*GetCamera()) ? m_PixelPerfectOrthSize : 0;
    m_BindCameraMoveComponent->SetBorder(customOrthSize, m_Context.GetMap2DData().GetBorderRect());
}

void Map2DCameraManager::OnCameraMove()
{
    if (!GetCamera() || !GetCamera()->IsOrthographic())
        return;
    // Both checks run before the test, since a direct || would skip the zoom check whenever the
    // camera has moved.
    const bool hasMoved = CheckCameraTriggerMove(0);
    const bool hasZoomed = CheckCameraTriggerOrthSizeChange(0);
    if (hasMoved || hasZoomed)
        NotifyCameraMoveCallback();
}

void Map2DCameraManager::OnLoadMap2DFloorSlicesComplete(const Caller<BindMap2DCameraCallbacks>& caller)
{
    // The scene name is read when the floor is ready, so it names the scene active then, not the
    // one at the start of the bind.
    const std::string sceneAssetName = MapStage::GetActiveSceneAssetName();
    const float duration = caller.GetDuration();
    Log::Info("[Trunel] Bind Map2D Camera Done, Duration: {0}", duration);
    Engine::Guarded([&] { Call(caller.Callbacks.OnSuccess, sceneAssetName, duration, caller.UserData); });
    Call(m_StandingCallbacks.OnSuccess, sceneAssetName, duration, caller.UserData);
}

} // namespace Trunel
