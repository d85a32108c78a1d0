#include "mapslg/MapSlgData.h"

namespace Trunel {

MapSlgData MapSlgDataSerializer::Unserialize(ByteSpan bytes)
{
    ByteReader reader(bytes);
    MapSlgData data;
    const MapFile::Head head = MapFile::ReadHead(reader, Version, Kind);
    data.SetMapSize(head.MapWidth, head.MapHeight, head.GridSize);
    data.SetPixelsPerUnit(reader.ReadFloat());
    data.SetCenterPos(MapFile::ReadPos(reader));
    data.SetFloorSliceSize(reader.ReadInt32());
    data.SetFloorRect(MapFile::ReadRect(reader));

    constexpr std::size_t LodHeadSize = 16;
    data.FloorLodDatas.resize(reader.ReadCount(LodHeadSize));
    for (auto& [orthSize, slices] : data.FloorLodDatas) {
        orthSize = reader.ReadFloat();
        MapFile::ReadFloorSliceNum(reader, slices);
        const Vector2 unitSize(reader.ReadFloat());
        const Vector2 size = Vector2(slices.GetLayout().Width, slices.GetLayout().Height) * unitSize;
        slices.SetFloorSliceRect(MapRect::Around(data.GetCenterPos(), size * 0.5F), unitSize);
        MapFile::ReadFloorSliceCenters(reader, slices);
    }
    return data;
}

} // namespace Trunel
