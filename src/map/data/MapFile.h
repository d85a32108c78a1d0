#pragma once

#include "map/data/FloorSliceGrid.h"
#include "map/data/MapGridData.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

/// The records that the data files of both maps are made of. A reader throws FormatError for a malformed one, and
/// checks every count against the rest of the file before anything of that size is allocated.
namespace Trunel::MapFile {

/// The version byte and the map's size in pixels, with which a file begins.
struct Head {
    int MapWidth = 0;
    int MapHeight = 0;
    int GridSize = 0;
};

/// `kind` is "Map2D" or "MapSlg".
Head ReadHead(ByteReader& reader, std::uint8_t version, std::string_view kind);
Vector2 ReadPos(ByteReader& reader);
MapRect ReadRect(ByteReader& reader);
/// The slices per row and per column.
void ReadFloorSliceNum(ByteReader& reader, FloorSliceGrid& slices);
void ReadFloorSliceCenters(ByteReader& reader, FloorSliceGrid& slices);

void WriteHead(ByteWriter& writer, std::uint8_t version, const MapGridData& data);
void WritePos(ByteWriter& writer, Vector2 pos);
void WriteRect(ByteWriter& writer, const MapRect& rect);
void WriteFloorSliceNum(ByteWriter& writer, const FloorSliceGrid& slices);
void WriteFloorSliceCenters(ByteWriter& writer, const FloorSliceGrid& slices);

} // namespace Trunel::MapFile
