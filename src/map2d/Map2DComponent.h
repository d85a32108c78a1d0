#pragma once

#include "kernel/core/QoComponentBase.h"
#include "map2d/Map2DEventArgs.h"
#include "map2d/camera/Map2DCameraManager.h"
#include "map2d/culling/Map2DCullingManager.h"
#include "map2d/path/Map2DDynamicGridsComponent.h"

#include <tuple>

namespace Trunel {

using LoadMap2DCallbacks = MapCallbacks;

/// The walkable 2D map of the active scene. Before InitComponent every operation throws QoException; without a map,
/// every cell and position is outside.
class Map2DComponent : public QoComponentBase {
public:
    // Each comes after the callback of the request itself. A load that binds the camera ends before that bind does.
    Event<> LoadMap2DSuccess;
    Event<> LoadMap2DFailure;
    EventHandler<Map2DComponent, BindMap2DCameraSuccessEventArgs> BindMap2DCameraSuccess;
    EventHandler<Map2DComponent, BindMap2DCameraFailureEventArgs> BindMap2DCameraFailure;
    EventHandler<Map2DComponent, Map2DCullingStateChangeEventArgs> Map2DCullingStateChange;
    /// After Map2DCullingStateChange, for the rectangles of AddCullingDataFromLua.
    Event<int, Map2DCullingState> Map2DFromLuaCullingStateChange;

    void Describe(Engine::Fields& fields) override;
    void InitComponent() override;
    Map2DContext& GetContext() const;

    /// Loads the data, then the floor's template, then binds the main camera if asked to. Refused while data is
    /// loading. It neither resets the map that was there, nor undoes anything when it fails.
    void LoadMap2D(int bornGridX, int bornGridY, bool isAutoBindCamera, LoadMap2DCallbacks callbacks = {},
                   UserData userData = {});
    /// Refused while data is loading. A load in any later step is dropped, and its caller is not told.
    bool ResetMap2D();
    std::string GetRuntimeSceneAssetName(const std::string& sceneAssetName) const;

    void BindMainCamera() const { BindCamera(MapStage::GetMainCamera()); }
    void BindCamera(Engine::Camera* camera, BindMap2DCameraCallbacks callbacks = {}, UserData userData = {}) const;
    void SetCameraFollowSpeed(float speed) const { GetContext().CameraManager->SetCameraFollowSpeed(speed); }
    void SetCameraOrthSize(float orthSize) const { GetContext().CameraManager->SetCameraOrthSize(orthSize); }

    Map2DWalkComponent* BindMainWalker(Engine::SceneObject* walker) const;
    Map2DWalkComponent* BindMainWalkerByInstanceId(Engine::InstanceId id) const;
    Map2DWalkComponent* AddOtherWalker(std::string walkerName, Engine::SceneObject* walker, int bornGridX,
                                       int bornGridY, bool canWalkable) const;
    Map2DWalkComponent* AddOtherWalkerByInstanceId(std::string walkerName, Engine::InstanceId id, int bornGridX,
                                                   int bornGridY, bool canWalkable) const;
    Engine::SceneObject* GetOtherWalkerParentGO(Engine::InstanceId walkerID) const;
    void RemoveOtherWalker(Engine::SceneObject* walker) const;
    void RemoveOtherWalkerByInstanceID(Engine::InstanceId id) const;
    Map2DWalkComponent* SetOtherWalkable(Engine::SceneObject* walker, bool canWalkable) const;
    Map2DWalkComponent* SetOtherWalkableByInstance(Engine::InstanceId id, int flag) const;

    void AddDynamicGrids(int gridX, int gridY, const Map2DDynamicGridsComponent& stamp) const;
    void RemoveDynamicGrids(int gridX, int gridY, const Map2DDynamicGridsComponent& stamp) const;
    // Every stamp on the object, and on the active objects below it.
    void AddDynamicGridsSceneObject(int gridX, int gridY, const Engine::SceneObject* object) const;
    void RemoveDynamicGridsSceneObject(int gridX, int gridY, const Engine::SceneObject* object) const;
    void AddDynamicGridsSceneObjectByInstanceID(int gridX, int gridY, Engine::InstanceId id) const;
    void RemoveDynamicGridsSceneObjectByInstanceID(int gridX, int gridY, Engine::InstanceId id) const;

    void AddDynamicBlockGrid(int x, int y) const { GetData().AddDynamicBlockGrid({x, y}); }
    void RemoveDynamicBlockGrid(int x, int y) const { GetData().RemoveDynamicBlockGrid({x, y}); }
    void AddDynamicTransparentGrid(int x, int y) const { GetData().AddDynamicTransparentGrid({x, y}); }
    void RemoveDynamicTransparentGrid(int x, int y) const { GetData().RemoveDynamicTransparentGrid({x, y}); }
    void AddDynamicBlockGridIdx(int idx) const { GetData().AddDynamicBlockGridIdx(idx); }
    void RemoveDynamicBlockGridIdx(int idx) const { GetData().RemoveDynamicBlockGridIdx(idx); }
    void AddDynamicTransparentGridIdx(int idx) const { GetData().AddDynamicTransparentGridIdx(idx); }
    void RemoveDynamicTransparentGridIdx(int idx) const { GetData().RemoveDynamicTransparentGridIdx(idx); }
    void AddDynamicBlockGridIdxs(const std::vector<int>& idxs) const;
    void RemoveDynamicBlockGridIdxs(const std::vector<int>& idxs) const;
    void AddDynamicTransparentGridIdxs(const std::vector<int>& idxs) const;
    void RemoveDynamicTransparentGridIdxs(const std::vector<int>& idxs) const;

    std::tuple<int, int> GetGridWidthAndHeight() const { return {GetData().GetGridWidth(), GetData().GetGridHeight()}; }
    /// Left, bottom, right and top.
    std::tuple<float, float, float, float> GetMapRect() const;
    float GetGridUnitSize() const { return GetData().GetGridUnitSize(); }
    int GetGridSize() const { return GetData().GetGridSize(); }
    std::tuple<int, int> GetGridPosByScreenPos(float screenX, float screenY) const;
    std::tuple<int, int> GetGridPosByPos(float x, float y) const { return Spread(GetData().GetGridPosByPos({x, y})); }
    std::tuple<int, int> GetGridPosByGridIdx(int idx) const { return Spread(GetData().GetGridPosByGridIdx(idx)); }
    std::tuple<float, float> GetPosByGridPos(int x, int y) const { return Spread(GetData().GetPosByGridPos({x, y})); }
    int GetGridIdxByPos(float x, float y) const { return GetData().GetGridIdxByPos({x, y}); }
    int GetGridIdxByGridPos(int x, int y) const { return GetData().GetGridIdxByGridPos({x, y}); }
    bool IsBlockGrid(int x, int y) const { return GetData().IsBlockGrid({x, y}); }
    bool IsBlockGridIdx(int idx) const { return GetData().IsBlockGridIdx(idx); }
    bool IsTransparentGrid(int x, int y) const { return GetData().IsTransparentGrid({x, y}); }
    bool IsTransparentGridIdx(int idx) const { return GetData().IsTransparentGridIdx(idx); }
    /// A rough test by whole cells, which takes the map to have 100 pixels per unit.
    bool IsGridPosInCameraScene(int x, int y) const;
    bool IsSceneObjectInCameraSceneByInstanceID(Engine::InstanceId id) const;

    int AddCullingData(float left, float bottom, float right, float top, UserData userData,
                       Map2DCullingStateChangeCallback callback) const;
    int AddCullingDataFromLua(float left, float bottom, float right, float top, UserData userData = {}) const;
    void RefreshCullingData(int cullingID, float left, float bottom, float right, float top) const;
    void RemoveCullingData(int cullingID) const { GetContext().CullingManager->RemoveCullingData(cullingID); }
    /// Tells now what the next frame would of the rectangles that were added or moved.
    void RefreshCameraCulling() const { GetContext().CullingManager->TryRefreshCameraCulling(); }

protected:
    virtual void InitMap2DContext();
    virtual void InitMap2DDataManager();
    virtual void InitMap2DCameraManager();
    virtual void InitMap2DFloorManager();
    virtual void InitMap2DDecorateManager();
    virtual void InitMap2DFindPathManager();
    virtual void InitMap2DWalkerManager();
    virtual void InitMap2DCullingManager();
    void OnDestroyed() override;

    Map2DCullingSettings m_Settings;
    std::shared_ptr<Map2DContext> m_Map2DContext;

private:
    template <class Vector>
    static std::tuple<typename Vector::value_type, typename Vector::value_type> Spread(Vector v)
    {
        return {v.x, v.y};
    }

    void OnFrame() override;
    Map2DData& GetData() const { return GetContext().GetMap2DData(); }

    /// The answer to a step of the load: `next` on success, and the end of the load on failure.
    MapCallbacks ContinueLoad(void (Map2DComponent::*next)(const std::string& runtimeSceneAssetName));
    void OnLoadMap2DDataSuccess(const std::string& runtimeSceneAssetName);
    void OnLoadMap2DFloorSliceTemplateSuccess(const std::string& runtimeSceneAssetName);
    void DoLoadMap2DSuccess(const std::string& runtimeSceneAssetName);
    void DoLoadMap2DFailure(const std::string& runtimeSceneAssetName, const std::string& errorMessage);
    void ResetManagers();
    void OnCullingStateChange(int cullingID, Map2DCullingState state, const UserData& userData, bool isFromLua);

    Caller<LoadMap2DCallbacks> m_LoadCaller{.StartTime = 0};
    /// Ends with the next load, or the reset.
    Lifetime m_Load;
    Map2DGridPosition m_BornGridPos;
    bool m_IsAutoBindCamera = true;
    float m_MapStageDepth = 0;
};

} // namespace Trunel
