#pragma once

#include "map/asset/MapAssetTable.h"
#include "map/floor/FloorSliceDisplay.h"
#include "mapslg/MapSlgData.h"

namespace Trunel {

/// What a world map's objects are called in its scene. Scripts may change them.
struct MapSlgStageNames {
    static MapSlgStageNames& Get();

    std::string MapStageSceneObjectName = "MapStage";
    std::string FloorSceneObjectName = "Floor";
    std::string DecorateSceneObjectName = "Decorate";
    std::string CitySceneObjectName = "City";
};

/// Loads and shows the floor at one level of detail. It starts hidden, and gives back its textures when it goes.
class MapSlgFloorLod {
public:
    MapSlgFloorLod(const MapSlgData& data, int lod, const FloorSliceTemplate& sliceTemplate);

    void Show(const MapRect& view);
    void Hide();
    void Load(const MapRect& view, MapAssetsCompleteCallback callback = nullptr);
    /// Gives back the textures of slices that left the view at least so long ago.
    void CheckRecycleIdleFloorSlices(float idleSec);

private:
    FloorSliceGrid m_Slices;
    MapRect m_FloorRect;
    Engine::Handle<Engine::Transform> m_Floor;
    FloorSliceDisplay m_Display;
    MapAssetTable m_Textures;
    std::unordered_map<int, double> m_IdleSince;
};

} // namespace Trunel
