/*
 * Runs the path finder, the corner smoothing and the line check on random maps and compares their
 * answers with those of PlainPathRules, which works out the same rules separately. The fixture
 * refills one Data object every few rounds, while the finder and the plain rules stay the same
 * throughout a test. Counters at the end of two tests make sure that both outcomes came up often
 * enough. Small fixed maps then cover empty grids, NaN input and lines that never meet their end
 * cell.
 */
#include "PlainPathRules.h"
#include "map2d/path/AStarFindPath.h"
#include "support/map2d/TestMap2D.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RandomMaps : public ::testing::Test {
protected:
    // The limit must be above zero; the result runs from 0 to limit - 1.
    int Below(int limit) { return static_cast<int>(m_Random() % limit); }
    Vector2Int AnyCell() { return Data.GetGridPosByGridIdx(Below(Data.GetGridLayout().GetCount())); }

    /// A point of the cell: its centre, a corner or a point on or between its edges, where samples meet the lines
    /// between cells.
    Map2DWalkPathPoint AnyPoint()
    {
        const Vector2Int cell = AnyCell();
        // Each axis gets -0.5, -0.25, 0, 0.25 or 0.5 of a cell. At 0.5 the point lies on the line
        // to the next cell while GridPos still names this one, so the line check also meets points
        // whose position and cell disagree.
        const Vector2 offset = Vector2(Below(5), Below(5)) * 0.25F - 0.5F;
        return {cell, Data.GetPosByGridPos(cell) + offset * Data.GetGridUnitSize()};
    }

    void NextMap(int blockedPercent)
    {
        Vector2Int size(1 + Below(28), 1 + Below(28));
        // One map in four is long and narrow, which the rings around a blocked cell soon outgrow.
        if (Below(4) == 0) {
            size = {101 + Below(200), 1 + Below(4)};
            if (Below(2) == 0)
                std::swap(size.x, size.y);
        }
        // Assigned in place, because Rules holds a reference to this very object.
        Data = MakeMap2DData(size.x, size.y);
        // Cells of one, a half and one and a quarter units, on a map that may lie off the origin.
        Data.SetPixelsPerUnit(std::array{10.0F, 20.0F, 8.0F}[Below(3)]);
        Data.SetCenterPos(Data.GetCenterPos() + (Below(2) == 0 ? Vector2() : Vector2(-3.3F, 7.1F)));
        for (int idx = 0; idx < Data.GetGridLayout().GetCount(); ++idx) {
            // Below(100) gives 0 to 99, so 100 percent blocks every cell.
            if (Below(100) < blockedPercent)
                Data.AddBlockGridIdx(idx);
        }
    }

    /// A map 281 to 300 cells long and one to four wide, blocked but for a few cells at one end. Gives a cell at the
    /// other end, more than 270 rings away from any free one.
    Vector2Int NextFarEndMap()
    {
        const int length = 281 + Below(20);
        const int width = 1 + Below(4);
        const bool isAcross = Below(2) == 0;
        const bool isFreeAtStart = Below(2) == 0;
        const auto cellAt = [&](int along, int side) {
            return isAcross ? Vector2Int(along, side) : Vector2Int(side, along);
        };
        // Picks one of the four outermost places at an end. With the shortest length of 281, the
        // closest pair is 277 and 3, which are 274 apart and so still more than 270 rings.
        const auto nearEnd = [&](bool isStart) { return isStart ? Below(4) : length - 1 - Below(4); };
        const Vector2Int size = cellAt(length, width);
        Data = MakeMap2DData(size.x, size.y);
        Data.SetGridFlags(ByteBuffer(static_cast<std::size_t>(length * width), Map2DData::BlockBit));
        // The one to three draws may hit the same cell twice, but at least one cell ends up free.
        for (int free = 1 + Below(3); free > 0; --free)
            Data.RemoveBlockGrid(cellAt(nearEnd(isFreeAtStart), Below(width)));
        return cellAt(nearEnd(!isFreeAtStart), Below(width));
    }

    // One finder for all maps, as in the game.
    Map2DData Data;
    AStarFindPath Finder{Data};
    const PlainPathRules Rules{Data};

private:
    // Each test gets a new fixture and so starts from this seed again, which lets a printed round
    // number lead back to the same map.
    std::mt19937 m_Random{7};
};

TEST_F(RandomMaps, PathsAreThoseOfThePlainRulesLegalAndFoundWheneverThereIsOne)
{
    int foundCount = 0;
    int missingCount = 0;
    for (int round = 0; round < 1200; ++round) {
        if (round % 6 == 0)
            NextMap(10 + Below(55));
        const Vector2Int start = AnyCell();
        const Vector2Int end = AnyCell();
        const std::vector<Vector2Int> path = Finder.FindPathByGridPos(start, end);
        ASSERT_EQ(path, Rules.FindPath(start, end)) << round;

        // The path joins the cells that the ends are moved to, not the ones asked for. On a map
        // without a free cell both are (-1, -1), so the comparison below is false before
        // IsConnected is asked.
        const Vector2Int from = Rules.FindPassable(start);
        const Vector2Int to = Rules.FindPassable(end);
        ASSERT_EQ(!path.empty(), from != to && Rules.IsConnected(from, to)) << round;
        ++(path.empty() ? missingCount : foundCount);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The first cell must be the moved start itself, a step of 0. Each later one must be
            // exactly one cell away, straight or diagonal, which rules out both jumps and repeated
            // cells.
            const Vector2Int step = glm::abs(path[i] - (i == 0 ? from : path[i - 1]));
            ASSERT_TRUE(Data.IsPassableGrid(path[i]));
            ASSERT_EQ(std::max(step.x, step.y), i == 0 ? 0 : 1);
        }
        ASSERT_TRUE(path.empty() || path.back() == to);
    }
    // Keeps the comparison from passing on maps where nearly all paths exist or nearly none do.
    EXPECT_GT(foundCount, 500);
    EXPECT_GT(missingCount, 50);
}

TEST_F(RandomMaps, ABlockedCellMovesToTheFirstFreeOneOfTheRingsAroundIt)
{
    for (int round = 0; round < 1500; ++round) {
        // 85 to 100 percent, so a map may have no free cell at all, and both sides must then give
        // the same answer.
        if (round % 10 == 0)
            NextMap(85 + Below(16));
        const Vector2Int cell = AnyCell();
        ASSERT_EQ(Finder.FindPassableGrid(cell), Rules.FindPassable(cell)) << round;
    }
}

TEST_F(RandomMaps, ABlockedCellFindsTheFreeOneAtTheFarEndOfALongNarrowMap)
{
    for (int round = 0; round < 200; ++round) {
        const Vector2Int cell = NextFarEndMap();
        const Vector2Int found = Finder.FindPassableGrid(cell);
        ASSERT_EQ(found, Rules.FindPassable(cell)) << round;
        // Equality alone would also hold if both searches gave up early, so the cell itself must
        // be free.
        ASSERT_TRUE(Data.IsPassableGrid(found)) << round;
        const Vector2Int distance = glm::abs(found - cell);
        ASSERT_GT(std::max(distance.x, distance.y), 270) << round;
    }
}

TEST_F(RandomMaps, CornersAndTheirSmoothingAreThoseOfThePlainRules)
{
    // Shared by all rounds, so points left over from an earlier path would show up as a
    // difference.
    Map2DWalkPath walkPath;
    for (int round = 0; round < 900; ++round) {
        if (round % 6 == 0)
            NextMap(5 + Below(40));
        const Vector2Int start = AnyCell();
        const std::vector<Vector2Int> cells = Finder.FindPathByGridPos(start, AnyCell());
        if (cells.empty())
            continue;
        // Odd rounds shift the walker by up to 0.4 of a cell sideways and 0.3 up or down, so it
        // stays inside its start cell.
        const Vector2 offCenter =
            round % 2 == 0 ? Vector2() : Vector2(round % 9 - 4, round % 7 - 3) * 0.1F * Data.GetGridUnitSize();
        const Map2DWalkPathPoint walker{start, Data.GetPosByGridPos(start) + offCenter};
        walkPath.CalcWalkPathPoins(Data, walker, cells);
        // Positions are compared without a tolerance, so even a reordering of the float arithmetic
        // on one side can fail here.
        ASSERT_TRUE(std::ranges::equal(walkPath.GetPoints(), Rules.Smooth(Rules.FindCorners(walker, cells)),
                                       [](auto& a, auto& b) { return a.GridPos == b.GridPos && a.Pos == b.Pos; }))
            << round;
    }
}

TEST_F(RandomMaps, TheCheckOfALineIsThatOfThePlainRules)
{
    int passableCount = 0;
    int blockedCount = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round % 30 == 0)
            NextMap(5 + Below(30));
        const Map2DWalkPathPoint start = AnyPoint();
        const Map2DWalkPathPoint end = round % 50 == 0 ? start : AnyPoint();
        const bool isPassable = Map2DWalkPath::CheckTwoPathPointPassable(Data, start, end);
        ASSERT_EQ(isPassable, Rules.IsLinePassable(start, end)) << round;
        ++(isPassable ? passableCount : blockedCount);
    }
    EXPECT_GT(passableCount, 500);
    EXPECT_GT(blockedCount, 500);
}

TEST(Map2DPath, SqueezesBetweenTwoBlockedCellsAndGivesCellCentres)
{
    // The first string is the top row, so the free cells are (0, 0) and (1, 1), which touch only
    // at a corner. The target's y of 1 lies on the line between the rows and counts as the upper
    // one.
    const Map2DData data = DrawMap2DData({"#.", ".#"});
    EXPECT_THAT(AStarFindPath(data).FindPath({0.1F, 0.9F}, {1.9F, 1}),
                ElementsAre(Vector2(0.5F, 0.5F), Vector2(1.5F, 1.5F)));
}

TEST(Map2DPath, FindsNothingOnAnEmptyGridOrOneThatIsAllBlockedHoweverLongAndNarrow)
{
    Map2DData data;
    AStarFindPath finder(data);
    EXPECT_THAT(finder.FindPathByGridPos({0, 0}, {0, 0}), IsEmpty());
    EXPECT_THAT(finder.FindPath({NAN, 0}, {0, INFINITY}), IsEmpty());

    // The finder was made while the grid was empty and has to work with the new size.
    data.SetMapSize(30'000, 2, 1);
    data.SetGridFlags(ByteBuffer(60'000, Map2DData::BlockBit));
    EXPECT_THAT(finder.FindPathByGridPos({0, 0}, {20'000, 1}), IsEmpty());
}

TEST(Map2DPath, TheCheckOfALineSeesBlockedCellsAndAlwaysEnds)
{
    const Map2DData data = DrawMap2DData({"....", ".#..", "...."});
    // The start cell follows from the point, but the end cell is given, so a case can name one
    // that the line never enters.
    const auto isPassable = [&](Vector2 from, Vector2 to, Vector2Int endGridPos) {
        return Map2DWalkPath::CheckTwoPathPointPassable(data, {data.GetGridPosByPos(from), from}, {endGridPos, to});
    };
    EXPECT_FALSE(isPassable({0.5F, 1.5F}, {3.5F, 1.5F}, {3, 1}));
    // The line climbs one row in three columns and reaches y = 1 only at x = 2, where the blocked
    // column ends.
    EXPECT_TRUE(isPassable({0.5F, 0.5F}, {3.5F, 1.5F}, {3, 1})) << "passes below the block";
    EXPECT_TRUE(isPassable({2.5F, 1}, {2.5F, 1}, {2, 0})) << "equal points";
    // A y of 1 belongs to row 1, so the samples never enter the end cell in row 0 and run on until
    // they leave the map at x = 4.
    EXPECT_TRUE(isPassable({2.5F, 1}, {3.5F, 1}, {3, 0})) << "runs along the end's upper edge and off the map";
    EXPECT_TRUE(isPassable({NAN, 1}, {3.5F, 1}, {3, 0}));
}

} // namespace
} // namespace Trunel::Testing
