/*
 * Builds, reads and writes the data of a world map. AddLod lays out a new level in memory,
 * WriteMapSlgData turns the whole into bytes, and Unserialize reads them back. Reader and writer
 * share one field order with no field names in between, so a change to one needs the same change
 * in the other. A level's rectangle is not written but worked out again from the map centre, the
 * layout and the slice size.
 */
#include "mapslg/MapSlgData.h"

#include "kernel/util/TextUtil.h"

namespace Trunel {

void MapSlgData::AddLod(float cameraOrthSize, TileLayout layout, float sliceUnitSize, float floorScale)
{
    FloorSliceGrid slices;
    // Around takes half the size: 4 by 2 slices of 5 units about (0, 0) reach from (-10, -5) to
    // (10, 5).
    const MapRect rect = MapRect::Around(GetCenterPos(), Vector2(layout.Width, layout.Height) * sliceUnitSize * 0.5F);
    slices.SetFloorSliceNum(layout);
    slices.SetFloorSliceRect(rect, Vector2(sliceUnitSize));
    // The half tile leads to a slice's middle, and the division turns map units into the scaled
    // floor object's own. In that example tile (0, 0) has its middle at (-7.5, -2.5), stored as
    // (-3.75, -1.25) under a scale of 2.
    for (int idx = 0; idx < layout.GetCount(); ++idx)
        slices.SetFloorSliceData(idx,
                                 (rect.LeftBottom + (Vector2(layout.GetPos(idx)) + 0.5F) * sliceUnitSize) / floorScale);
    // The position in this list is the level number, so levels have to be added closest first.
    FloorLodDatas.push_back({cameraOrthSize, std::move(slices)});
}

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
        // One number fills both axes, so slices are square.
        const Vector2 unitSize(reader.ReadFloat());
        // Needs the layout and the map centre, both read by now.
        const Vector2 size = Vector2(slices.GetLayout().Width, slices.GetLayout().Height) * unitSize;
        slices.SetFloorSliceRect(MapRect::Around(data.GetCenterPos(), size * 0.5F), unitSize);
        MapFile::ReadFloorSliceCenters(reader, slices);
    }
    return data;
}

Bytes WriteMapSlgData(const MapSlgData& data)
{
    ByteWriter writer;
    MapFile::WriteHead(writer, MapSlgDataSerializer::Version, data);
    writer.WriteFloat(data.GetPixelsPerUnit());
    MapFile::WritePos(writer, data.GetCenterPos());
    writer.WriteInt32(data.GetFloorSliceSize());
    MapFile::WriteRect(writer, data.GetFloorRect());
    writer.WriteCount(data.FloorLodDatas.size());
    for (const auto& [orthSize, slices] : data.FloorLodDatas) {
        writer.WriteFloat(orthSize);
        MapFile::WriteFloorSliceNum(writer, slices);
        // Writing x alone is enough as long as slices are square; the reader uses it for y too.
        writer.WriteFloat(slices.GetFloorSliceUnitSize().x);
        MapFile::WriteFloorSliceCenters(writer, slices);
    }
    return writer.Finish();
}

std::string MapSlgAssetPaths::GetFloorLodSliceSpriteAssetPath(std::string_view map, int lod, int idx)
{
    // The level appears twice: map "World", level 1, slice 7 gives "Lod1/World_Floor_Lod1_7.png"
    // under the slice directory.
    return TextUtil::Format("{0}/Lod{1}/{2}_Floor_Lod{1}_{3}.png", GetFloorSliceDirectory(map), lod, map, idx);
}

} // namespace Trunel
