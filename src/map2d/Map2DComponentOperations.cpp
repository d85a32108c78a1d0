/*
 * Carries out the component's public operations by passing them to the manager or map data that
 * does the work, reached through GetContext. The variants that take an instance ID mostly look up
 * the scene object and then call the variant that takes the object. The grid operations go to the
 * map data, directly or by way of stamps. What is worked out here are the questions about the
 * camera: which cell lies under a screen point, and whether a cell or an object is in view.
 */
#include "kernel/log/Log.h"
#include "map2d/Map2DComponent.h"
#include "map2d/walk/Map2DWalkerManager.h"
#include "platform/engine/app/Screen.h"

namespace Trunel {
namespace {

// A null object gives an empty list, so an ID that matches no object makes the stamp operations do
// nothing.
std::vector<Map2DDynamicGridsComponent*> FindStamps(const Engine::SceneObject* object)
{
    return object ? object->GetComponentsInChildren<Map2DDynamicGridsComponent>()
                  : std::vector<Map2DDynamicGridsComponent*>();
}

} // namespace

void Map2DComponent::BindCamera(Engine::Camera* camera, BindMap2DCameraCallbacks callbacks, UserData userData) const
{
    GetContext().CameraManager->BindCamera(camera, std::move(callbacks), std::move(userData));
}

Map2DWalkComponent* Map2DComponent::BindMainWalker(Engine::SceneObject* walker) const
{
    return GetContext().WalkerManager->BindMainWalker(walker);
}

Map2DWalkComponent* Map2DComponent::BindMainWalkerByInstanceId(Engine::InstanceId id) const
{
    // The lookup can give null, which is passed on for the manager to deal with.
    return BindMainWalker(Engine::SceneObject::FromInstanceID(id));
}

Map2DWalkComponent* Map2DComponent::AddOtherWalker(std::string walkerName, Engine::SceneObject* walker, int bornGridX,
                                                   int bornGridY, bool canWalkable) const
{
    return GetContext().WalkerManager->AddOtherWalker(std::move(walkerName), walker, {bornGridX, bornGridY},
                                                      canWalkable);
}

Map2DWalkComponent* Map2DComponent::AddOtherWalkerByInstanceId(std::string walkerName, Engine::InstanceId id,
                                                               int bornGridX, int bornGridY, bool canWalkable) const
{
    return AddOtherWalker(std::move(walkerName), Engine::SceneObject::FromInstanceID(id), bornGridX, bornGridY,
                          canWalkable);
}

Engine::SceneObject* Map2DComponent::GetOtherWalkerParentGO(Engine::InstanceId walkerID) const
{
    // Unlike in the neighbouring methods, the ID is not turned into an object here; the manager
    // searches by the ID itself.
    return GetContext().WalkerManager->GetOtherWalkerParentGO(walkerID);
}

void Map2DComponent::RemoveOtherWalker(Engine::SceneObject* walker) const
{
    GetContext().WalkerManager->RemoveOtherWalker(walker);
}

void Map2DComponent::RemoveOtherWalkerByInstanceID(Engine::InstanceId id) const
{
    RemoveOtherWalker(Engine::SceneObject::FromInstanceID(id));
}

Map2DWalkComponent* Map2DComponent::SetOtherWalkable(Engine::SceneObject* walker, bool canWalkable) const
{
    return GetContext().WalkerManager->SetOtherWalkable(walker, canWalkable);
}

Map2DWalkComponent* Map2DComponent::SetOtherWalkableByInstance(Engine::InstanceId id, int flag) const
{
    // Only 1 allows walking. Every other value, such as 0, 2 or -1, forbids it.
    return SetOtherWalkable(Engine::SceneObject::FromInstanceID(id), flag == 1);
}

void Map2DComponent::AddDynamicGrids(int gridX, int gridY, const Map2DDynamicGridsComponent& stamp) const
{
    stamp.Stamp(GetData(), {gridX, gridY});
}

void Map2DComponent::RemoveDynamicGrids(int gridX, int gridY, const Map2DDynamicGridsComponent& stamp) const
{
    // To undo an AddDynamicGrids, pass the same stamp and the same cell, as nothing here remembers
    // where it was put.
    stamp.Lift(GetData(), {gridX, gridY});
}

void Map2DComponent::AddDynamicGridsSceneObject(int gridX, int gridY, const Engine::SceneObject* object) const
{
    // Each stamp found is given the same cell, wherever its own object stands below the parent.
    for (const Map2DDynamicGridsComponent* stamp : FindStamps(object))
        AddDynamicGrids(gridX, gridY, *stamp);
}

void Map2DComponent::RemoveDynamicGridsSceneObject(int gridX, int gridY, const Engine::SceneObject* object) const
{
    // The stamps are searched for again instead of being remembered from the add. The same objects
    // should therefore be present and active as when they were added, or their stamps are not
    // lifted.
    for (const Map2DDynamicGridsComponent* stamp : FindStamps(object))
        RemoveDynamicGrids(gridX, gridY, *stamp);
}

void Map2DComponent::AddDynamicGridsSceneObjectByInstanceID(int gridX, int gridY, Engine::InstanceId id) const
{
    AddDynamicGridsSceneObject(gridX, gridY, Engine::SceneObject::FromInstanceID(id));
}

void Map2DComponent::RemoveDynamicGridsSceneObjectByInstanceID(int gridX, int gridY, Engine::InstanceId id) const
{
    RemoveDynamicGridsSceneObject(gridX, gridY, Engine::SceneObject::FromInstanceID(id));
}

void Map2DComponent::AddDynamicBlockGridIdxs(const std::vector<int>& idxs) const
{
    for (const int idx : idxs)
        AddDynamicBlockGridIdx(idx);
}

void Map2DComponent::RemoveDynamicBlockGridIdxs(const std::vector<int>& idxs) const
{
    for (const int idx : idxs)
        RemoveDynamicBlockGridIdx(idx);
}

void Map2DComponent::AddDynamicTransparentGridIdxs(const std::vector<int>& idxs) const
{
    for (const int idx : idxs)
        AddDynamicTransparentGridIdx(idx);
}

void Map2DComponent::RemoveDynamicTransparentGridIdxs(const std::vector<int>& idxs) const
{
    for (const int idx : idxs)
        RemoveDynamicTransparentGridIdx(idx);
}

std::tuple<float, float, float, float> Map2DComponent::GetMapRect() const
{
    const MapRect& rect = GetData().GetGridRect();
    return std::tuple_cat(Spread(rect.LeftBottom), Spread(rect.RightTop));
}

std::tuple<int, int> Map2DComponent::GetGridPosByScreenPos(float screenX, float screenY) const
{
    const Engine::Camera* camera = GetContext().CameraManager->GetCamera();
    // Without a camera the result is an invalid cell, not an exception, so callers must check it
    // before use.
    if (!camera) {
        Log::Warning("[Trunel] Map2D GetGridPosByScreenPos Error: No Bind Camera!");
        return Spread(InvalidTilePos);
    }
    return Spread(GetData().GetGridPosByPos(camera->ScreenToWorldPoint({screenX, screenY, m_MapStageDepth})));
}

bool Map2DComponent::IsGridPosInCameraScene(int x, int y) const
{
    const Map2DCameraManager& cameras = *GetContext().CameraManager;
    if (!cameras.GetCamera())
        return false;
    const Vector2 screenSize = Engine::Screen::GetSize();
    // The orthographic size is half the view's height in units, so screen height / (2 * size) is
    // the screen pixels per unit, and grid size / 100 is a cell in units. With cells of 50 pixels,
    // a 1920 x 1080 screen and size 5.4, that is 100 pixels per unit, 0.5 units per cell, and 100
    // pixels for two cells.
    const float twoGridsInPixels =
        static_cast<float>(GetGridSize()) * screenSize.y * 2 / (2 * cameras.GetPixelPerfectOrthSize()) / 100;
    // Dividing the full screen by two cells gives the cells from the centre to the edge. In the
    // same example, 19.2 and 10.8 become 19 and 10.
    const Vector2 reach = glm::floor(screenSize / twoGridsInPixels);
    const Vector2 cameraGridPos = GetData().GetGridPosByPos(cameras.GetCamera()->GetTransform().GetLocalPosition());
    // The limits count as inside. With the camera in cell (40, 30) and a reach of (19, 10),
    // columns 21 to 59 and rows 20 to 40 pass. Rounding down can leave out a cell that is only
    // partly in view.
    const Vector2 distance = glm::abs(Vector2(x, y) - cameraGridPos);
    return distance.x <= reach.x && distance.y <= reach.y;
}

bool Map2DComponent::IsSceneObjectInCameraSceneByInstanceID(Engine::InstanceId id) const
{
    const Engine::Camera* camera = GetContext().CameraManager->GetCamera();
    const Engine::SceneObject* object = Engine::SceneObject::FromInstanceID(id);
    if (!camera || !object)
        return false;
    const Vector3 point = camera->WorldToViewportPoint(object->GetTransform().GetPosition());
    // Only the object's position is tested, not its extent, so a large object may be partly
    // visible and still give false. The test of z rules out points behind the camera, which could
    // otherwise also fall between 0 and 1.
    return point.z > 0 && MapRect{{0, 0}, {1, 1}}.Contains(point);
}

int Map2DComponent::AddCullingData(float left, float bottom, float right, float top, UserData userData,
                                   Map2DCullingStateChangeCallback callback) const
{
    // The returned ID is what RefreshCullingData and RemoveCullingData take. The corners are
    // passed on unsorted, so left and bottom should be the smaller values.
    return GetContext().CullingManager->AddCullingData({{left, bottom}, {right, top}}, std::move(userData),
                                                       std::move(callback), false);
}

int Map2DComponent::AddCullingDataFromLua(float left, float bottom, float right, float top, UserData userData) const
{
    // There is no callback for these. The final flag comes back in OnCullingStateChange, where it
    // makes the component raise Map2DFromLuaCullingStateChange.
    return GetContext().CullingManager->AddCullingData({{left, bottom}, {right, top}}, std::move(userData), nullptr,
                                                       true);
}

void Map2DComponent::RefreshCullingData(int cullingID, float left, float bottom, float right, float top) const
{
    // A change of state caused by the move is told in the next frame, or sooner through
    // RefreshCameraCulling.
    GetContext().CullingManager->RefreshCullingData(cullingID, {{left, bottom}, {right, top}});
}

} // namespace Trunel
