#pragma once

#include "map/asset/MapAssetPaths.h"
#include "map/data/MapDataManager.h"
#include "map/data/MapFile.h"

namespace Trunel {

struct MapSlgLodData {
    /// The camera size from which this level is shown.
    float CameraOrthSize = 5;
    FloorSliceGrid FloorSlices;
};

struct MapSlgData : MapGridData {
    MapSlgData() : MapGridData(512) {}

    /// Adds a level whose slices lie side by side around the map's centre, under a floor object of that scale.
    void AddLod(float cameraOrthSize, TileLayout layout, float sliceUnitSize, float floorScale);

    /// By level of detail, the closest first.
    std::vector<MapSlgLodData> FloorLodDatas;
};

/// Reads the data file of a world map, which docs/content.md describes.
struct MapSlgDataSerializer {
    using Data = MapSlgData;
    static constexpr std::string_view Kind = "MapSlg";
    static constexpr std::uint8_t Version = 1;

    /// Throws FormatError for a malformed file. Any thread may call it.
    static MapSlgData Unserialize(ByteSpan bytes);
};

/// The data file of a map, for the tools that make maps. The runtime writes none.
Bytes WriteMapSlgData(const MapSlgData& data);

class MapSlgAssetPaths : public MapAssetPaths {
public:
    static std::string GetFloorLodSliceSpriteAssetPath(std::string_view map, int lod, int idx);
};

using MapSlgDataManager = MapDataManager<MapSlgDataSerializer>;

} // namespace Trunel
