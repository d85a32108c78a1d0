/*
 * Binds a camera to the world map and moves it through a MapSlgCameraMoveComponent on the camera's
 * object. A requested size and centre pass through the mover's limits, and the manager then
 * compares the camera before and after to decide what to report. While unbound, requests to move
 * are ignored.
 */
#include "mapslg/MapSlgCameraManager.h"

#include "kernel/log/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

void MapSlgCameraMoveComponent::SetCameraOrthSizeAndPos(float orthSize, Vector2 pos)
{
    RefreshOrthSizeAndBorder(LimitOrthSize(orthSize));
    LimitBorder(pos);
    WriteCameraOrthSize();
    WriteCameraPos();
}

NullableString MapSlgCameraManager::BindCamera(Engine::Camera* camera, int lod, Vector2 pos)
{
    if (!camera) {
        std::string message = "MapSlg Bind Camera Error: Can't Find MainCamera!";
        Log::Error("[Trunel] {0}", message);
        return message;
    }
    Log::Info("[Trunel] Start Bind MapSlg Camera!");
    auto& mover = camera->GetSceneObject().GetOrAddComponent<MapSlgCameraMoveComponent>();
    m_Mover = mover;
    SetBindCamera(camera, &mover);
    // The border must be known before the first placement, which limits the centre by it. The
    // state is recorded last, so that it is that of the placed camera.
    mover.InitBorder(m_Data.GetBorderRect());
    ShowLodWithCameraPos(lod, pos);
    RecordCameraState();
    return std::nullopt;
}

void MapSlgCameraManager::ResetBindCamera()
{
    m_Mover = nullptr;
    SetBindCamera(nullptr, nullptr);
}

void MapSlgCameraManager::SetCameraOrthSizeAndPos(float orthSize, Vector2 pos)
{
    if (!m_Mover || !GetCamera())
        return;
    const float oldSize = GetCameraOrthSize();
    const Vector2 oldPos = GetCameraPos();
    m_Mover->SetCameraOrthSizeAndPos(orthSize, pos);
    const bool hasMoved = GetCameraPos() != oldPos;
    const float cell = m_Data.GetGridUnitSize();
    // Width changes by aspect times the height: for a cell of 1 and an aspect of 2 the threshold
    // is 0.5, for an upright view 1.
    if (GetCameraOrthSize() != oldSize &&
        CheckCameraTriggerOrthSizeChange(cell / std::max(GetCamera()->GetAspect(), 1.0F)))
        OrthSizeChanged.Raise(CalcLodByCameraOrthSize(GetCameraOrthSize()));
    // A listener may have reset the map.
    if (hasMoved && GetCamera() && CheckCameraTriggerMove(cell))
        NotifyCameraMoveCallback();
}

void MapSlgCameraManager::ShowLodWithCameraPos(int lod, Vector2 pos)
{
    if (m_Mover)
        m_Mover->SetCameraOrthSizeAndPos(m_Data.FloorLodDatas.at(lod).CameraOrthSize, pos);
}

int MapSlgCameraManager::CalcLodByCameraOrthSize(float orthSize) const
{
    // Expects sizes in ascending order. With 5, 10 and 20, a size of 12 or exactly 10 gives level
    // 1, 3 gives 0 and 25 gives 2.
    const int lodNum = static_cast<int>(m_Data.FloorLodDatas.size());
    for (int lod = 1; lod < lodNum; ++lod) {
        if (m_Data.FloorLodDatas[lod].CameraOrthSize > orthSize)
            return lod - 1;
    }
    return lodNum - 1;
}

} // namespace Trunel
