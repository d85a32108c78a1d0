/*
 * Defines the constructor and destructor of Map2DContext here, where the includes complete the
 * manager types that its unique_ptr members must delete.
 */
#include "map2d/Map2DContext.h"

#include "map2d/camera/Map2DCameraManager.h"
#include "map2d/culling/Map2DCullingManager.h"
#include "map2d/decorate/Map2DDecorateManager.h"
#include "map2d/floor/Map2DFloorManager.h"
#include "map2d/path/AStarFindPath.h"
#include "map2d/walk/Map2DWalkerManager.h"

namespace Trunel {

Map2DContext::Map2DContext() = default;
Map2DContext::~Map2DContext() = default;

} // namespace Trunel
