/*
 * Checks the map data from its byte format up to the changes made to it at run time. Files are
 * assembled by hand and read back, damaged ones have to be refused, and positions are turned into
 * cells and slices right at the edges. The stamp tests draw a small map as text and compare it
 * with a picture of the flags after obstacles are added, removed, stamped or lifted. In a cell's
 * flags the value 1 means blocked and 2 transparent, and dynamic obstacles are counted beside the
 * map's own flags.
 */
#include "kernel/core/QoException.h"
#include "map2d/data/Map2DDataSerializer.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/Json.h"
#include "platform/engine/scene/Fields.h"
#include "support/map2d/TestMap2D.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;

/// A data file put together field by field, so that the reader is not only held against its own writer.
struct MapFileFields {
    int Version = 1, MapWidth = 100, MapHeight = 64, SliceWidthNum = 2, SliceHeightNum = 1, DecorateNum = 1;

    Bytes Write() const
    {
        ByteWriter file;
        const auto ints = [&](auto... values) { (file.WriteInt32(values), ...); };
        const auto floats = [&](auto... values) { (file.WriteFloat(values), ...); };
        file.WriteByte(Version);
        ints(MapWidth, MapHeight, 32);
        // One byte for each of the 4 by 2 cells, row by row, so the reader must find (3, 1) at
        // index 7.
        file.WriteBytes(ByteBuffer{0, 1, 2, 3, 0, 0, 0, 1});
        floats(16, 10, 20);
        ints(64, SliceWidthNum, SliceHeightNum);
        floats(6, 18, 14, 22, -2, 0.5F, 2, 0.25F);
        ints(DecorateNum);
        floats(7, 19, 8, 21);
        return file.Finish();
    }
};

TEST(Map2DDataFile, IsReadFieldByFieldAndWrittenBackTheSame)
{
    const Bytes file = MapFileFields().Write();
    const Map2DData data = Map2DDataSerializer::Unserialize(AsBytes(std::string(file.Text()) + "ignored"));

    // 100 pixels in cells of 32 need four columns, the last one partly used; the border below
    // keeps the exact 100 / 16 = 6.25 units instead and ends at 12.25.
    EXPECT_EQ(data.GetGridLayout(), (TileLayout{4, 2}));
    EXPECT_TRUE(data.IsBlockGrid({1, 0}) && data.IsBlockGrid({3, 1}) && data.IsTransparentGrid({2, 0}));
    EXPECT_FALSE(data.IsBlockGrid({2, 0}) || data.IsTransparentGrid({1, 0}));
    EXPECT_EQ(data.GetGridRect(), (MapRect{{6, 18}, {14, 22}}));
    EXPECT_EQ(data.GetBorderRect(), (MapRect{{6, 18}, {12.25F, 22}}));
    EXPECT_EQ(data.GetFloorSlices().GetFloorSliceUnitSize(), Vector2(4, 4));
    EXPECT_EQ(data.GetFloorSlices().GetFloorSliceDataByPos({11, 19})->LocalCenter, Vector2(2, 0.25F));
    EXPECT_EQ(data.GetDecorateDatas().at(0).Rect, (MapRect{{7, 19}, {8, 21}}));
    EXPECT_EQ(WriteMap2DData(data), file);
}

TEST(Map2DDataFile, RefusesEveryShortFileAndEveryCountThatCannotBe)
{
    const Bytes file = MapFileFields().Write();
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(Map2DDataSerializer::Unserialize(file.Slice(0, size)), FormatError) << size;

    constexpr int Huge = 0x7FFFFFFF;
    // Some of these would pass a check of the product alone: two negative sides multiply to a
    // positive count, and 0x10000 times 0x10000 wraps to 0 in 32 bits.
    const MapFileFields malformed[] = {
        {.Version = 2},
        {.MapWidth = -128, .MapHeight = -64},
        {.MapWidth = Huge, .MapHeight = 32},
        {.MapWidth = Huge, .MapHeight = Huge},
        {.SliceWidthNum = -2, .SliceHeightNum = -1},
        {.SliceWidthNum = 0x10000, .SliceHeightNum = 0x10000},
        {.DecorateNum = -1},
        {.DecorateNum = Huge},
    };
    for (const MapFileFields& fields : malformed)
        EXPECT_THROW(Map2DDataSerializer::Unserialize(fields.Write()), FormatError) << &fields - malformed;
}

TEST(Map2DData, CellsOwnTheirLeftAndBottomEdgesAndSlicesAllFour)
{
    Map2DData data;
    data.SetMapSize(1000, 600, 32);
    const MapRect rect = data.GetGridRect();
    // 600 pixels make 19 rows of 0.32 units, 6.08 in all, so the bottom is at -3.04 and the centre
    // of the first row half a cell higher.
    EXPECT_NEAR(data.GetPosByGridPos({0, 0}).y, -2.88F, 1e-5F);
    EXPECT_EQ(data.GetPosByGridPos({32, 0}), Vector2(0, 0));
    EXPECT_EQ(data.GetGridPosByPos(rect.LeftBottom), Vector2Int(0, 0));
    // The division rounds this up to 32.
    EXPECT_EQ(data.GetGridPosByPos({std::nextafter(rect.RightTop.x, 0.0F), 0}), Vector2Int(31, 9));
    for (const Vector2& outside : {Vector2(rect.RightTop.x, 0), Vector2(0, rect.RightTop.y), Vector2(NAN, 0)})
        EXPECT_EQ(data.GetGridIdxByPos(outside), -1);

    const FloorSliceGrid slices = MakeMap2DData(24, 16).GetFloorSlices();
    EXPECT_EQ(slices.GetFloorSliceIdxByPos({24, 16}), 5);
    EXPECT_EQ(slices.GetFloorSliceIdxByPos({24.01F, 16}), -1);
}

TEST(Map2DData, TheCornerRuleBlocksCellsWhoseDiagonalIsSqueezed)
{
    // Rows are drawn from the top, so the last string is row 0. Cell (1, 0) is free but has
    // blocked cells above and to its right, and counts as blocked; (3, 2) has them to its left and
    // below, and stays free.
    const Map2DData data = DrawMap2DData({"#.#.", ".#.#", "..##"});
    EXPECT_THAT(data.GetRealBlockGridFlags(), ElementsAre(0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0));
}

struct Map2DStamps : ::testing::Test, TestMap2D {
    // Prints the flags from index 0, so the bottom row comes first, the reverse of how the map is
    // drawn.
    std::string Picture() const
    {
        std::string picture;
        for (const std::uint8_t flags : Data.GetGridFlags())
            picture += ".#~*"[flags];
        return picture;
    }

    Map2DData Data = DrawMap2DData({"....", "....", ".#.."});
};

TEST_F(Map2DStamps, DynamicFlagsAreCountedAndNeverClearTheMapsOwn)
{
    for (const int idx : {0, 0, 1})
        Data.AddDynamicBlockGridIdx(idx);
    Data.AddDynamicTransparentGrid({0, 0});
    for (const int idx : {0, 1})
        Data.RemoveDynamicBlockGridIdx(idx);
    // Cell 0 was blocked twice and freed once, so it stays blocked; cell 1 stays blocked because
    // the map itself blocks it.
    EXPECT_EQ(Picture(), "*#..........");
    Data.RemoveDynamicBlockGrid({0, 0});
    EXPECT_EQ(Picture(), "~#..........");

    Console.Clear();
    Data.RemoveDynamicBlockGrid({9, 9});
    Data.RemoveDynamicTransparentGrid({4, 0});
    Data.AddBlockGridIdx(12);
    EXPECT_THAT(Console.Lines(),
                ElementsAre("[Trunel] Map2D Data Remove Dynamic Transparent Grid Error: Invalid Grid, (4, 0)",
                            "[Trunel] Map2D Data Add Block Grid Idx Error: Invalid Grid Idx 12"));
}

TEST_F(Map2DStamps, AFixedChangeSetsOrClearsTheBitAndLeavesTheCountsAsTheyAre)
{
    // Blocked by two obstacles and then for good: the last obstacle to go frees the cell all the same.
    for (const int idx : {4, 4})
        Data.AddDynamicBlockGridIdx(idx);
    Data.AddBlockGridIdx(4);
    Data.RemoveDynamicBlockGridIdx(4);
    EXPECT_EQ(Picture(), ".#..#.......");
    Data.RemoveDynamicBlockGridIdx(4);
    EXPECT_EQ(Picture(), ".#..........");

    // Freed under an obstacle: another obstacle only counts, and once both are gone a new one blocks it again.
    Data.AddDynamicBlockGridIdx(5);
    Data.RemoveBlockGridIdx(5);
    Data.AddDynamicBlockGridIdx(5);
    EXPECT_EQ(Picture(), ".#..........");
    for (const int idx : {5, 5})
        Data.RemoveDynamicBlockGridIdx(idx);
    Data.AddDynamicBlockGridIdx(5);
    EXPECT_EQ(Picture(), ".#...#......");

    // Transparency follows the same rules.
    Data.AddDynamicTransparentGridIdx(6);
    Data.AddTransparentGridIdx(6);
    Data.RemoveDynamicTransparentGridIdx(6);
    EXPECT_EQ(Picture(), ".#...#......");
}

TEST_F(Map2DStamps, AStampHangsFromItsAnchorAndIsCutAtTheMapsEdges)
{
    auto& stamp = Add<Map2DDynamicGridsComponent>();
    EXPECT_THROW(stamp.Stamp(Data, {0, 0}), QoException);
    Engine::Fields::Load(stamp, Json::Parse(R"({ "GridWidth": 4, "GridHeight": 2, "Anchor": [0.5, 1],
                                                 "GridFlags": [1, 1, 0, 2, 2, 3, 1, 0] })"));
    Console.Clear();
    // The anchor falls on column 1 and the top row of the stamp, so at (1, 2) its lower left cell
    // lands on (0, 1). At (3, 3) that cell lands on (2, 2), and just the two cells inside the map
    // are written.
    const std::pair<Vector2Int, const char*> cases[] = {{{1, 2}, ".#..##.~~*#."},
                                                        {{0, 0}, "*#.........."},
                                                        {{3, 3}, ".#........##"},
                                                        {{INT_MAX, INT_MIN}, ".#.........."}};
    for (const auto& [pos, picture] : cases) {
        stamp.Stamp(Data, pos);
        EXPECT_EQ(Picture(), picture);
        // Lifting at the same place must undo exactly the counts that stamping added, which leaves
        // the map's own blocked cell.
        stamp.Lift(Data, pos);
        EXPECT_EQ(Picture(), ".#..........");
    }
    EXPECT_THAT(Console.Lines(), ElementsAre());
}

} // namespace
} // namespace Trunel::Testing
