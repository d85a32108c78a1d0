#pragma once

#include "map/data/MapDataManager.h"
#include "map2d/data/Map2DDataSerializer.h"

#include <memory>

namespace Trunel {

class AStarFindPath;
class Map2DCameraManager;
class Map2DCullingManager;
class Map2DDecorateManager;
class Map2DFloorManager;
class Map2DWalkerManager;

using Map2DDataManager = MapDataManager<Map2DDataSerializer>;

/// The managers of the 2D map, through which they reach each other. Map2DComponent owns and fills it.
struct Map2DContext : std::enable_shared_from_this<Map2DContext> {
    Map2DContext();
    ~Map2DContext();

    Map2DData& GetMap2DData() const { return DataManager->GetData(); }

    std::unique_ptr<Map2DDataManager> DataManager;
    std::unique_ptr<Map2DCameraManager> CameraManager;
    std::unique_ptr<Map2DFloorManager> FloorManager;
    std::unique_ptr<Map2DDecorateManager> DecorateManager;
    std::unique_ptr<AStarFindPath> FindPathManager;
    std::unique_ptr<Map2DWalkerManager> WalkerManager;
    std::unique_ptr<Map2DCullingManager> CullingManager;
};

/// The scene objects that the map looks for: a root, and three of its children. Scripts may rename them.
struct Map2DStageNames {
    static Map2DStageNames& Get() { return Engine::Host::Service<Map2DStageNames>(); }

    std::string MapStageSceneObjectName = "MapStage";
    std::string FloorSceneObjectName = "Floor";
    std::string DecorateSceneObjectName = "Decorate";
    std::string WalkerSceneObjectName = "Walker";
};

} // namespace Trunel
