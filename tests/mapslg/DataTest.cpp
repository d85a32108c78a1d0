/*
 * Checks that a world map's data file is read into the right grid and slices, written back byte
 * for byte, and refused when it is damaged. The tests build files from plain fields, change one or
 * two of them, and pass the bytes to the serializer. A damaged file ends in a FormatError, while a
 * missing cell size or scale is accepted and leaves a map on which every position is outside. The
 * last test holds the asset paths derived from a scene's name.
 */
#include "mapslg/MapSlgData.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FormatError.h"
#include "support/Near.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Trunel::Testing {
namespace {

// Lifts both points to z = 0 for the shared comparison; the qualified name picks that one and not
// this overload.
testing::AssertionResult Near(Vector2 actual, Vector2 expected)
{
    return Testing::Near(Vector3(actual, 0), Vector3(expected, 0));
}

/// A world map's data file put together field by field, so that the reader is not only held against its own writer.
struct MapSlgFileFields {
    int Version = 1, MapWidth = 1000, MapHeight = 600, GridSize = 32;
    float PixelsPerUnit = 100;
    std::vector<std::pair<int, int>> Lods = {{3, 2}};

    Bytes Write() const
    {
        ByteWriter file;
        file.WriteByte(static_cast<std::uint8_t>(Version));
        file.WriteInt32(MapWidth);
        file.WriteInt32(MapHeight);
        file.WriteInt32(GridSize);
        // The two zeros are the map's centre, which puts the grid evenly around the origin.
        for (const float value : {PixelsPerUnit, 0.0F, 0.0F})
            file.WriteFloat(value);
        file.WriteInt32(512);
        // The floor's rectangle, left bottom and then right top. It is slightly smaller than the
        // grid, whose last cells are only partly covered.
        for (const float value : {-5.0F, -3.0F, 5.0F, 3.0F})
            file.WriteFloat(value);
        file.WriteInt32(static_cast<int>(Lods.size()));
        for (std::size_t lod = 0; lod < Lods.size(); ++lod) {
            const auto [width, height] = Lods[lod];
            // Level 0 gets size 5, level 1 gets 10, and so on, so the sizes rise with the level.
            file.WriteFloat(5.0F * static_cast<float>(lod + 1));
            file.WriteInt32(width);
            file.WriteInt32(height);
            file.WriteFloat(5.12F);
            // A count too large for the file gets a few records only.
            const auto count = std::clamp<std::int64_t>(std::int64_t{width} * height, 0, 16);
            for (int idx = 0; idx < count; ++idx) {
                // The record's index is its own content, so slice 5 must come back with the centre
                // 5,-5 and a shifted read shows at once.
                file.WriteFloat(static_cast<float>(idx));
                file.WriteFloat(-static_cast<float>(idx));
            }
        }
        return file.Finish();
    }
};

TEST(MapSlgDataFile, GivesTheGridAndTheSlicesOfEachLevelAndIsWrittenBackTheSame)
{
    const Bytes file = MapSlgFileFields().Write();
    // Bytes after the last level are ignored, and are not there when the data is written back.
    const MapSlgData data = MapSlgDataSerializer::Unserialize(AsBytes(std::string(file.Text()) + "ignored"));

    // Cells that are only partly covered count: 1000 / 32 = 31.25 gives 32 and 600 / 32 = 18.75
    // gives 19. The grid is therefore 32 * 0.32 = 10.24 units wide and 19 * 0.32 = 6.08 high.
    EXPECT_EQ(data.GetGridLayout(), (TileLayout{32, 19}));
    EXPECT_FLOAT_EQ(data.GetGridUnitSize(), 0.32F);
    EXPECT_TRUE(Near(data.GetGridRect().LeftBottom, {-5.12F, -3.04F}));
    EXPECT_TRUE(Near(data.GetGridRect().RightTop, {5.12F, 3.04F}));
    EXPECT_EQ(data.GetFloorRect(), (MapRect{{-5, -3}, {5, 3}}));
    EXPECT_EQ(data.GetFloorSliceSize(), 512);

    // Cells: centres, and the edges of the grid.
    EXPECT_TRUE(Near(data.GetPosByGridPos({0, 0}), {-4.96F, -2.88F}));
    // A cell outside the grid gives the zero vector, which can also be a real place, so callers
    // have to check the cell first.
    EXPECT_EQ(data.GetPosByGridPos({32, 0}), Vector2(0));
    // The left and bottom edges belong to the grid and the right and top ones do not, which gives
    // a point between two cells to just one of them.
    EXPECT_EQ(data.GetGridPosByPos(data.GetGridRect().LeftBottom), Vector2Int(0, 0));
    EXPECT_EQ(data.GetGridPosByPos({data.GetGridRect().RightTop.x, 0}), InvalidTilePos);
    EXPECT_EQ(data.GetGridPosByPos({0, data.GetGridRect().RightTop.y}), InvalidTilePos);
    // The height above the grid's bottom is 0.48, or 1.5 cells, so this is row 1, column 0: index
    // 1 * 32 + 0.
    EXPECT_EQ(data.GetGridIdxByPos({-4.96F, -2.56F}), 32);
    EXPECT_EQ(data.GetGridPosByGridIdx(32 * 19), InvalidTilePos);

    // Slices: the right and top edges are inside, in the last slice.
    ASSERT_EQ(data.FloorLodDatas.size(), 1U);
    EXPECT_EQ(data.FloorLodDatas[0].CameraOrthSize, 5);
    const FloorSliceGrid& slices = data.FloorLodDatas[0].FloorSlices;
    // Three by two slices of 5.12 units make 15.36 by 10.24, centred like the grid but larger than
    // it.
    EXPECT_TRUE(Near(slices.GetFloorSliceRect().LeftBottom, {-7.68F, -5.12F}));
    EXPECT_TRUE(Near(slices.GetFloorSliceRect().RightTop, {7.68F, 5.12F}));
    EXPECT_EQ(slices.GetFloorSlicePosByPos(slices.GetFloorSliceRect().RightTop), Vector2Int(2, 1));
    EXPECT_EQ(slices.GetFloorSlicePosByPos(slices.GetFloorSliceRect().RightTop + 0.01F), InvalidTilePos);
    // Row 1 of three columns, column 2: 1 * 3 + 2 = 5, the last of six.
    EXPECT_EQ(slices.GetFloorIdxBySlicePos({2, 1}), 5);
    EXPECT_EQ(slices.GetFloorSliceDataBySliceIdx(5)->LocalCenter, Vector2(5, -5));
    EXPECT_EQ(slices.GetFloorSliceDataBySliceIdx(6), nullptr);

    EXPECT_EQ(WriteMapSlgData(data), file);
}

TEST(MapSlgDataFile, MayHaveNoLevelsOrLevelsWithoutSlices)
{
    const MapSlgData none = MapSlgDataSerializer::Unserialize(MapSlgFileFields{.Lods = {}}.Write());
    EXPECT_TRUE(none.FloorLodDatas.empty());

    // The level without slices comes first, so the one after it is read correctly only if no
    // record is taken for the empty one.
    const MapSlgData empty = MapSlgDataSerializer::Unserialize(MapSlgFileFields{.Lods = {{0, 4}, {2, 2}}}.Write());
    ASSERT_EQ(empty.FloorLodDatas.size(), 2U);
    EXPECT_TRUE(empty.FloorLodDatas[0].FloorSlices.GetFloorSliceDatas().empty());
    EXPECT_EQ(empty.FloorLodDatas[1].FloorSlices.GetFloorSliceDataBySliceIdx(3)->LocalCenter, Vector2(3, -3));
}

TEST(MapSlgDataFile, RefusesEveryShortFileAndEveryCountThatCannotBe)
{
    const Bytes file = MapSlgFileFields().Write();
    // Every proper prefix of a good file is tried, the empty one included, so a cut inside any
    // field has to be noticed.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(MapSlgDataSerializer::Unserialize(file.Slice(0, size)), FormatError) << size;

    // The largest int makes the products of sizes overflow. 70000 by 70000 is there as well
    // because in 32 bits it would wrap to 605032704, a positive count that looks possible.
    constexpr int Huge = 0x7FFFFFFF;
    const MapSlgFileFields malformed[] = {
        {.Version = 0},
        {.Version = 2},
        {.MapWidth = -100},
        {.MapWidth = Huge, .MapHeight = Huge, .GridSize = 1},
        {.Lods = {{-1, 2}}},
        {.Lods = {{Huge, Huge}}},
        {.Lods = {{70000, 70000}}},
    };
    for (const MapSlgFileFields& fields : malformed)
        EXPECT_THROW(MapSlgDataSerializer::Unserialize(fields.Write()), FormatError);
}

TEST(MapSlgData, WithoutAGridOrAScaleEveryCellIsOutside)
{
    for (const auto& [gridSize, pixelsPerUnit] : {std::pair(0, 100.0F), std::pair(32, 0.0F), std::pair(32, -1.0F)}) {
        const MapSlgData data = MapSlgDataSerializer::Unserialize(
            MapSlgFileFields{.GridSize = gridSize, .PixelsPerUnit = pixelsPerUnit}.Write());
        // The cell size of 0 marks the missing grid, and the lookups have to answer without
        // dividing by it.
        EXPECT_EQ(data.GetGridUnitSize(), 0) << gridSize << " " << pixelsPerUnit;
        EXPECT_EQ(data.GetGridPosByPos({0, 0}), InvalidTilePos);
        EXPECT_EQ(data.GetGridIdxByPos({0, 0}), -1);
        EXPECT_EQ(data.GetPosByGridPos({0, 0}), Vector2(0));
    }
}

TEST(MapSlgAssetPaths, NameEveryAssetOfAMapAfterItsScene)
{
    // Both the scene as edited and its runtime scene lead to the same map name, and the other
    // paths are built from that name. The last one also carries the level, 2, and the slice's
    // index, 17.
    const std::pair<std::string, std::string> paths[] = {
        {MapSlgDataManager::GetMapNameByRuntimeSceneAssetName("Assets/Resources/Scene/World/World_Runtime.scene"),
         "World"},
        {MapSlgDataManager::GetMapNameByRuntimeSceneAssetName("Assets/Resources/Scene/World.scene"), "World"},
        {MapSlgDataManager::GetRuntimeSceneAssetName("Assets/Resources/Scene/World.scene"),
         "Assets/Resources/Scene/World/World_Runtime.scene"},
        {MapAssetPaths::GetDataAssetPath("World", MapSlgDataSerializer::Kind),
         "Assets/Resources/Scene/World/World_MapSlg.bytes"},
        {MapAssetPaths::GetFloorSliceTemplateAssetPath("World"),
         "Assets/Resources/Scene/World/Floor/World_Floor.template"},
        {MapSlgAssetPaths::GetFloorLodSliceSpriteAssetPath("World", 2, 17),
         "Assets/Resources/Scene/World/Floor/Lod2/World_Floor_Lod2_17.png"},
    };
    for (const auto& [path, expected] : paths)
        EXPECT_EQ(path, expected);
}

} // namespace
} // namespace Trunel::Testing
