#pragma once

#include "kernel/core/QoComponentBase.h"
#include "mapslg/MapSlgCameraManager.h"
#include "mapslg/MapSlgFloorLod.h"

namespace Trunel {

/// The scene, the map's width and height in units, its centre, its width and height in cells, and the duration.
using LoadMapSlgSuccessCallback =
    std::function<void(const std::string&, float, float, float, float, int, int, float, const UserData&)>;
using LoadMapSlgCallbacks = Callbacks<LoadMapSlgSuccessCallback, FailureCallback>;
using ShowMapSlgLodCompleteCallback = std::function<void(const std::string& sceneAssetName, int lod, const UserData&)>;

/// The world map of the active scene: a floor in levels of detail, streamed around the camera.
class MapSlgComponent : public QoComponentBase {
public:
    // Each comes after the callback of the request itself.
    Event<const std::string&, float, float, float, float, int, int, float, const UserData&> LoadMapSlgSuccess;
    Event<const std::string&, const std::string&, const UserData&> LoadMapSlgFailure;
    Event<const std::string&, int, const UserData&> ShowMapSlgLodComplete;
    Event<int> SwitchMapSlgLodByCamera;

    MapSlgComponent();
    void Describe(Engine::Fields& fields) override;
    void OnFrame() override;

    /// Refused while data is loading. Otherwise it takes the place of the map, or the load, that was there.
    void LoadMapSlg(int bornLod, int bornGridX, int bornGridY, LoadMapSlgCallbacks callbacks = {},
                    UserData userData = {});
    /// Refused while data is loading. A load in any later step is dropped, and its caller is not told.
    bool ResetMapSlg();

    void SetCameraGridPos(int gridX, int gridY);
    void SetCameraPos(float posX, float posY)
    {
        m_Camera.SetCameraOrthSizeAndPos(m_Camera.GetCameraOrthSize(), {posX, posY});
    }
    void MoveCameraDeltaPos(float deltaX, float deltaY)
    {
        SetCameraPos(m_Camera.GetCameraPos().x + deltaX, m_Camera.GetCameraPos().y + deltaY);
    }
    void SetCameraOrthSize(float orthSize) { m_Camera.SetCameraOrthSizeAndPos(orthSize, m_Camera.GetCameraPos()); }
    void ChangeCameraDeltaOrthSize(float delta) { SetCameraOrthSize(m_Camera.GetCameraOrthSize() + delta); }

    // These throw without a map, and for a level that it lacks. A show that is overtaken never completes.
    void ShowLod(int lod, ShowMapSlgLodCompleteCallback callback = nullptr, UserData userData = {});
    void ShowLodWithCameraGridPos(int lod, int gridX, int gridY, ShowMapSlgLodCompleteCallback callback = nullptr,
                                  UserData userData = {});
    void ShowLodWithCameraPos(int lod, float posX, float posY, ShowMapSlgLodCompleteCallback callback = nullptr,
                              UserData userData = {});

    std::tuple<float, float, float, float> GetCameraViewRect() const;
    std::tuple<int, int, int, int> GetCameraViewGridRect() const;
    std::tuple<int, int> GetGridPosByPos(float posX, float posY) const;
    std::tuple<float, float> GetPosByGridPos(int gridX, int gridY) const;
    float GetGridUnitSize() const { return m_Data.GetGridUnitSize(); }
    /// -1 while none is shown.
    int GetShowLod() const { return m_ShowLod; }

private:
    void ResetView();
    void LoadFloorData();
    void BindCamera();
    void DoLoadMapSlgSuccess();
    void DoLoadMapSlgFailure(const std::string& sceneAssetName, const std::string& errorMessage);

    void RequireLod(int lod) const;
    void OnCameraOrthSizeChange(int lod);
    void StartShow(int lod, ShowMapSlgLodCompleteCallback callback, UserData userData);
    /// Shows the enlarged view at a level. Once it is in, calls back and preloads it at the other levels.
    void ShowFloorSlices(int lod, std::function<void(float duration)> onLoaded = nullptr);
    void PreloadLodFloorSlices();

    int m_LoadExpandFloorSliceNum = 1;
    float m_CheckRecycleFloorSliceIntervalSec = 10;
    float m_RecycleFloorSliceIdleSec = 10;

    MapSlgDataManager m_DataManager;
    const MapSlgData& m_Data = m_DataManager.GetData();
    MapSlgCameraManager m_Camera{m_Data};
    FloorSliceTemplate m_SliceTemplate;
    std::vector<std::unique_ptr<MapSlgFloorLod>> m_Lods;

    Caller<LoadMapSlgCallbacks> m_LoadRequest;
    int m_BornLod = 0;
    Vector2Int m_BornGridPos;
    int m_ShowLod = -1;
    MapRect m_CameraViewRect;
    double m_NextRecycleTime = 0;
    Lifetime m_Show;
    Lifetime m_Pass;
};

} // namespace Trunel
