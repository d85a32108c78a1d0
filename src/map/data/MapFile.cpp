/*
 * Reads and writes the records of a map data file, each reader matched by a writer with the same
 * field order. The records carry no tags, so a change to one side must be made to the other. The
 * slice count has to be read before the slice centres, because it sizes the grid that they fill.
 */
#include "map/data/MapFile.h"

#include "kernel/log/Log.h"

namespace Trunel::MapFile {

Head ReadHead(ByteReader& reader, std::uint8_t version, std::string_view kind)
{
    if (reader.ReadByte() != version) {
        const std::string message = TextUtil::Format("Error {0} Data Version!", kind);
        Log::Error("[Trunel] {0}", message);
        throw FormatError(message);
    }
    // Braces evaluate their values from left to right, which fixes the order of the reads: width,
    // height, grid size.
    return {reader.ReadInt32(), reader.ReadInt32(), reader.ReadInt32()};
}

Vector2 ReadPos(ByteReader& reader)
{
    const float x = reader.ReadFloat();
    return {x, reader.ReadFloat()};
}

MapRect ReadRect(ByteReader& reader)
{
    return {ReadPos(reader), ReadPos(reader)};
}

void ReadFloorSliceNum(ByteReader& reader, FloorSliceGrid& slices)
{
    const TileLayout layout{reader.ReadInt32(), reader.ReadInt32()};
    // Tested before the product, as two negative counts would multiply to a positive one.
    if (layout.Width < 0 || layout.Height < 0)
        throw FormatError("A slice count is negative.");
    // Each slice needs two floats, so 4 by 3 slices need 96 more bytes. The product is taken in 64
    // bits because two large counts can overflow an int.
    reader.CheckCount(std::int64_t{layout.Width} * layout.Height, 2 * sizeof(float));
    slices.SetFloorSliceNum(layout);
}

void ReadFloorSliceCenters(ByteReader& reader, FloorSliceGrid& slices)
{
    // The number of centres is not stored here; it comes from the layout that ReadFloorSliceNum
    // has set.
    for (int sliceIdx = 0; sliceIdx < slices.GetLayout().GetCount(); ++sliceIdx)
        slices.SetFloorSliceData(sliceIdx, ReadPos(reader));
}

void WriteHead(ByteWriter& writer, std::uint8_t version, const MapGridData& data)
{
    writer.WriteByte(version);
    writer.WriteInt32(data.GetMapWidth());
    writer.WriteInt32(data.GetMapHeight());
    writer.WriteInt32(data.GetGridSize());
}

void WritePos(ByteWriter& writer, Vector2 pos)
{
    writer.WriteFloat(pos.x);
    writer.WriteFloat(pos.y);
}

void WriteRect(ByteWriter& writer, const MapRect& rect)
{
    WritePos(writer, rect.LeftBottom);
    WritePos(writer, rect.RightTop);
}

void WriteFloorSliceNum(ByteWriter& writer, const FloorSliceGrid& slices)
{
    writer.WriteInt32(slices.GetLayout().Width);
    writer.WriteInt32(slices.GetLayout().Height);
}

void WriteFloorSliceCenters(ByteWriter& writer, const FloorSliceGrid& slices)
{
    // Goes in index order, which is how ReadFloorSliceCenters assigns them.
    for (const FloorSliceData& slice : slices.GetFloorSliceDatas())
        WritePos(writer, slice.LocalCenter);
}

} // namespace Trunel::MapFile
