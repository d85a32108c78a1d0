/*
 * Turns the bytes of a 2D map into a Map2DData and back. Reading goes through three steps, grid,
 * floor and decorations, which share one reader, so each starts where the one before it stopped.
 * WriteMap2DData must put out the same fields in the same order, and a change on one side needs
 * its counterpart on the other.
 */
#include "map2d/data/Map2DDataSerializer.h"

#include "map/data/MapFile.h"

namespace Trunel {

Map2DData Map2DDataSerializer::Unserialize(ByteSpan bytes)
{
    Map2DData data;
    Map2DDataSerializer serializer(bytes, data);
    while (serializer.UnserializeNextStep()) {
    }
    return data;
}

bool Map2DDataSerializer::UnserializeNextStep()
{
    // Once done, a further call reads nothing and returns false. The call that reads the
    // decorations already returns false as well.
    switch (m_UnserailizeStep) {
    case Step::Grid: UnserializeGrid(); break;
    case Step::Floor: UnserializeFloor(); break;
    case Step::Decorates: UnserializeDecorates(); break;
    case Step::Done: return false;
    }
    m_UnserailizeStep = static_cast<Step>(static_cast<int>(m_UnserailizeStep) + 1);
    return m_UnserailizeStep != Step::Done;
}

void Map2DDataSerializer::UnserializeGrid()
{
    const auto [width, height, gridSize] = MapFile::ReadHead(m_Reader, Version, Kind);
    // The file holds no length for the flags: it follows from the size of the map and of its cells
    // in the head.
    const ByteSpan flags = m_Reader.ReadBytes(Map2DData::CalcGridLayout(width, height, gridSize).GetCount());
    m_Map2DData.SetMapSize(width, height, gridSize);
    m_Map2DData.SetGridFlags(flags);
    m_Map2DData.SetPixelsPerUnit(m_Reader.ReadFloat());
    m_Map2DData.SetCenterPos(MapFile::ReadPos(m_Reader));
}

void Map2DDataSerializer::UnserializeFloor()
{
    m_Map2DData.SetFloorSliceSize(m_Reader.ReadInt32());
    FloorSliceGrid slices;
    MapFile::ReadFloorSliceNum(m_Reader, slices);
    // The rectangle lies between the slice numbers and their centers in the file, so the slices
    // are filled in two goes and handed over only when complete.
    const MapRect floorRect = MapFile::ReadRect(m_Reader);
    MapFile::ReadFloorSliceCenters(m_Reader, slices);
    m_Map2DData.SetFloor(floorRect, std::move(slices));
}

void Map2DDataSerializer::UnserializeDecorates()
{
    // Each entry is a rectangle of four floats, 16 bytes. Its index is not stored but given in
    // reading order from 0, so the order of entries decides which template each decoration gets.
    for (std::size_t left = m_Reader.ReadCount(4 * sizeof(float)); left > 0; --left)
        m_Map2DData.AddDecorateData(MapFile::ReadRect(m_Reader));
}

Bytes WriteMap2DData(const Map2DData& data)
{
    ByteWriter writer;
    MapFile::WriteHead(writer, Map2DDataSerializer::Version, data);
    writer.WriteBytes(data.GetGridFlags());
    writer.WriteFloat(data.GetPixelsPerUnit());
    MapFile::WritePos(writer, data.GetCenterPos());

    writer.WriteInt32(data.GetFloorSliceSize());
    MapFile::WriteFloorSliceNum(writer, data.GetFloorSlices());
    MapFile::WriteRect(writer, data.GetFloorRect());
    MapFile::WriteFloorSliceCenters(writer, data.GetFloorSlices());

    writer.WriteInt32(data.GetDecorateNum());
    for (const Map2DDecorateData& decorate : data.GetDecorateDatas())
        MapFile::WriteRect(writer, decorate.Rect);
    return writer.Finish();
}

} // namespace Trunel
