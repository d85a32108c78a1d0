#pragma once

#include "kernel/core/GameEntry.h"
#include "map/KeyedHandler.h"
#include "map2d/Map2DComponent.h"
#include "map2d/fog/MAP2DFogRenderTarget.h"
#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// The 2D map for scripts that prefer plain numbers: objects go by instance id, with 0 for none, and truth is 1, with
/// any other value for false. Throws QoException when there is no Map2DComponent.
class Map2DComponentUtil {
public:
    using Id = Engine::InstanceId;
    using LoadHandler = KeyedHandler<Event<>>;
    using CullingHandler = KeyedHandler<Event<int, Map2DCullingState>>;
    using WalkHandler = KeyedHandler<Map2DWalkComponent::TriggerParamsEvent>;
    using FogHandler = KeyedHandler<MAP2DFogRenderTarget::FogChangeEvent>;

    static void LoadMap2D(int bornGridX, int bornGridY, int flag) { Map().LoadMap2D(bornGridX, bornGridY, flag == 1); }
    static void ResetMap2D() { Map().ResetMap2D(); }
    static void AddLoadMapSuccessCB(const LoadHandler& e) { e.AddTo(Map().LoadMap2DSuccess); }
    static void RemoveLoadMapSuccessCB(const LoadHandler& e) { e.RemoveFrom(Map().LoadMap2DSuccess); }
    static void AddLoadMapFailCB(const LoadHandler& e) { e.AddTo(Map().LoadMap2DFailure); }
    static void RemoveLoadMapFailCB(const LoadHandler& e) { e.RemoveFrom(Map().LoadMap2DFailure); }

    static void SetCameraOrthSize(float orthSize) { Map().SetCameraOrthSize(orthSize); }
    static void SetCameraFollowSpeed(float speed) { Map().SetCameraFollowSpeed(speed); }

    static auto GetGridWidthAndHeight() { return Map().GetGridWidthAndHeight(); }
    static auto GetMapRect() { return Map().GetMapRect(); }
    static int GetGridSize() { return Map().GetGridSize(); }
    static auto GetPosByGridPos(int gridX, int gridY) { return Map().GetPosByGridPos(gridX, gridY); }
    static auto GetGridPosByPos(float x, float y) { return Map().GetGridPosByPos(x, y); }
    static auto GetGridPosByGridIdx(int gridIdx) { return Map().GetGridPosByGridIdx(gridIdx); }
    static int IsTransparentGrid(int x, int y) { return Map().IsTransparentGrid(x, y); }
    static int IsGridPosInCameraScene(int x, int y) { return Map().IsGridPosInCameraScene(x, y); }
    static int IsSceneObjectInCameraSceneByInstanceID(Id id)
    {
        return Map().IsSceneObjectInCameraSceneByInstanceID(id);
    }

    static void AddDynamicGridsSceneObjectByInstanceID(int x, int y, Id id);
    static void RemoveDynamicGridsSceneObjectByInstanceID(int x, int y, Id id);

    static int AddCullingDataFromLua(float left, float bottom, float right, float top);
    static void RefreshCullingData(int cullingID, float left, float bottom, float right, float top);
    static void RemoveCullingData(int cullingID) { Map().RemoveCullingData(cullingID); }
    static void AddMap2DFromLuaCullingStateChange(const CullingHandler& e);
    static void RemoveMap2DFromLuaCullingStateChange(const CullingHandler& e);

    // These take the id of the scripts' scene object, and give that of the walk component.
    static Id BindMainWalkerByInstanceId(Id id) { return GetIdOrZero(Map().BindMainWalkerByInstanceId(id)); }
    static FoundID AddOtherWalkerByInstanceId(std::string name, Id id, int x, int y, int flag);
    static Id SetOtherWalkableByInstance(Id id, int flag);
    static Id GetOtherWalkerParentGOReturnInstanceID(Id id) { return GetIdOrZero(Map().GetOtherWalkerParentGO(id)); }
    static void RemoveOtherWalkerByInstanceID(Id id) { Map().RemoveOtherWalkerByInstanceID(id); }

    // These take the id of a walk component. For one that is gone they do nothing, and give 0 or an empty list; for
    // the id of something else they throw std::invalid_argument.
    static std::optional<std::vector<int>> GetWalkingPathGrids(Id id);
    static std::optional<std::vector<Vector2>> GetWalkingPathPoints(Id id);
    static void Map2DWalkTo(Id id, int x, int y);
    static void Map2DWalkDirection(Id id, float x, float y);
    static void Map2DJumpTo(Id id, int x, int y);
    static void Map2DStopWalk(Id id);
    static void Map2DSetGridWalkSpeed(Id id, float speed);
    static float GetCurPosY(Id id);
    /// `flag` is 1 for walk start, then walk end, grid change, direction change, jump start, and 6 for jump end.
    static void AddMap2DWalkCB(Id id, int flag, const WalkHandler& e);
    static void RemoveMap2DWalkCB(Id id, int flag, const WalkHandler& e);

    // These reach the fog on the active object "FogSceneObject". Without one they do nothing, and give 0.
    /// Sets who reveals the fog, and redraws the points revealed before.
    static int SetTargetSceneObjectInstanceToMap2DFogComponent(Id id, int bitSize,
                                                               const std::vector<std::uint64_t>& fogBit);
    /// 1 adds the handler, and any other flag removes it.
    static void SetTargetDelegateInstanceToMap2DFogComponent(const FogHandler& e, int flag);
    static void ResetMap2DFogComponent();
    static int GetMap2DFogEnable();
    static void SetMap2DFogEnable(int flag);

private:
    static Map2DComponent& Map() { return GameEntry::RequireComponent<Map2DComponent>(); }
};

} // namespace Trunel
