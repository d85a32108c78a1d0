/*
 * Compares the A* search of AStarFindPath with that of Boost.Graph on two generated maps, one of
 * rooms with doors and one a maze. The map builders start from a grid of walled chambers and open
 * cells in the walls. MeasureOn then builds both finders from the same data, draws random trips,
 * checks that both can make them, and times both on the same list. The random generator is passed
 * through all of this, so the order of the calls decides which maps and trips come out.
 */
#include "Map2DBench.h"
#include "map2d/path/AStarFindPath.h"
#include "support/Bench.h"
#include "support/map2d/TestMap2D.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <fmt/format.h>

#include <random>

namespace Trunel::Bench {
namespace {

// A multiple of both pitches in use, so the chambers form a full grid: 16 x 16 for a pitch of 32,
// 128 x 128 for a pitch of 4.
constexpr int MapSide = 512;

/// Walls every so many cells, which leave square chambers between them.
Map2DData MakeChambers(int pitch)
{
    Map2DData data = Testing::MakeMap2DData(MapSide, MapSide);
    for (int idx = 0; idx < MapSide * MapSide; ++idx) {
        // The remainder of the index is x and the quotient is y. A pitch of 4 puts walls at 0, 4,
        // 8 and so on, which leaves chambers of 3 x 3 cells. The last ones, from 509 to 511, are
        // closed by the edge of the map.
        if (idx % MapSide % pitch == 0 || idx / MapSide % pitch == 0)
            data.AddBlockGridIdx(idx);
    }
    return data;
}

/// Every wall has one narrow door.
Map2DData MakeRooms(std::mt19937& random)
{
    constexpr int Pitch = 32;
    Map2DData data = MakeChambers(Pitch);
    for (int y = 0; y < MapSide; y += Pitch) {
        for (int x = 0; x < MapSide; x += Pitch) {
            // The offset runs from 1 to 31, so a door never falls on a corner where two walls
            // cross. Each pass opens the two walls on the low sides of one room, which over the
            // whole loop gives every pair of neighbours a door.
            data.RemoveBlockGrid({x + 1 + random() % (Pitch - 1), y});
            data.RemoveBlockGrid({x, y + 1 + random() % (Pitch - 1)});
        }
    }
    return data;
}

/// One way between any two places, dug depth first.
Map2DData MakeMaze(std::mt19937& random)
{
    constexpr int Pitch = 4;
    constexpr TileLayout Chambers{MapSide / Pitch, MapSide / Pitch};
    Map2DData data = MakeChambers(Pitch);
    std::vector<bool> isDug(Chambers.GetCount());
    // The trail is the way from the first chamber to the current one. It becomes empty only after
    // stepping back from the first, when every chamber has been dug.
    for (std::vector trail{Vector2Int(0, 0)}; !trail.empty();) {
        const Vector2Int here = trail.back();
        isDug[Chambers.GetIdx(here)] = true;
        std::vector<Vector2Int> steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // The bounds are tested first, so that no index is computed for a chamber outside the
        // grid.
        std::erase_if(
            steps, [&](auto step) { return !Chambers.Contains(here + step) || isDug[Chambers.GetIdx(here + step)]; });
        if (steps.empty()) {
            // A dead end: go back one chamber and try its other sides.
            trail.pop_back();
            continue;
        }
        const Vector2Int step = steps[random() % steps.size()];
        // Opens the three wall cells between two chambers. From chamber (0, 0) with step (1, 0),
        // the middle (2, 2) plus (2, 0) is (4, 2), and going across gives (4, 1), (4, 2) and (4,
        // 3). The corners (4, 0) and (4, 4) stay.
        for (int across = -1; across <= 1; ++across)
            data.RemoveBlockGrid(here * Pitch + Pitch / 2 + step * (Pitch / 2) + Vector2Int(step.y, step.x) * across);
        trail.push_back(here + step);
    }
    return data;
}

/// The same search by Boost.Graph, with its graph and its arrays made beforehand. It too ends on sight of the goal.
class BoostFindPath {
public:
    explicit BoostFindPath(const Map2DData& data)
    {
        for (int idx = 0; idx < MapSide * MapSide; ++idx) {
            for (int neighbour = 0; neighbour < 9 && !data.IsBlockGridIdx(idx); ++neighbour) {
                // Counts through the 3 x 3 block around the cell: 0 is (-1, -1), 4 is the cell
                // itself, which is skipped below, and 8 is (1, 1). The edges are directed; the way
                // back is added when the neighbour has its turn.
                const Vector2Int step(neighbour / 3 - 1, neighbour % 3 - 1);
                const Vector2Int next = data.GetGridPosByGridIdx(idx) + step;
                if (step != Vector2Int(0) && data.IsPassableGrid(next))
                    boost::add_edge(idx, data.GetGridIdxByGridPos(next), step.x * step.y == 0 ? 10 : 14, m_Graph);
            }
        }
    }

    std::vector<Vector2Int> FindPath(Vector2Int start, Vector2Int end)
    {
        const std::size_t goal = end.x + end.y * MapSide;
        const auto octile = [=](std::size_t idx) {
            const Vector2Int distance = glm::abs(Vector2Int(idx % MapSide, idx / MapSide) - end);
            // The cost on an open map, in the weights of the edges. For a distance of (3, 5) it is
            // 10 * 5 + 4 * 3 = 62, the same as three diagonal steps of 14 and two straight ones of
            // 10. Walls only add to it, so it never overestimates.
            return 10 * std::max(distance.x, distance.y) + 4 * std::min(distance.x, distance.y);
        };
        std::vector<Vector2Int> path;
        try {
            // Boost has no return value for stopping early, so the visitor throws once the goal is
            // discovered. If the goal can't be reached, the search ends normally and the path
            // stays empty.
            boost::astar_search(m_Graph, start.x + start.y * MapSide, octile,
                                boost::predecessor_map(m_Parents.data())
                                    .distance_map(m_Distances.data())
                                    .rank_map(m_Ranks.data())
                                    .color_map(m_Colors.data())
                                    .visitor(StopAt{{}, goal}));
        } catch (const StopAt&) {
            // Follows the parents from the goal back to the start, both included. The goal's
            // parent is already recorded when its discovery is reported. If start and goal are the
            // same, the path is that one cell.
            for (std::size_t idx = goal; path.empty() || path.back() != start; idx = m_Parents[idx])
                path.emplace_back(idx % MapSide, idx / MapSide);
            std::ranges::reverse(path);
        }
        return path;
    }

private:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int>>;
    static constexpr std::size_t Count = MapSide * MapSide;

    struct StopAt : boost::default_astar_visitor {
        std::size_t Goal;
        void discover_vertex(std::size_t idx, const Graph&) const
        {
            if (idx == Goal)
                throw StopAt(*this);
        }
    };

    Graph m_Graph{Count};
    // The parentheses matter: braces would make a vector with the single element Count. The search
    // fills these arrays anew each time, so they can be reused between trips.
    std::vector<std::size_t> m_Parents = std::vector<std::size_t>(Count);
    std::vector<int> m_Distances = std::vector<int>(Count);
    std::vector<int> m_Ranks = std::vector<int>(Count);
    std::vector<boost::default_color_type> m_Colors{Count};
};

void MeasureOn(std::string_view name, const Map2DData& data, std::mt19937& random)
{
    AStarFindPath finder(data);
    BoostFindPath reference(data);
    const auto anyCell = [&] {
        return finder.FindPassableGrid(data.GetGridPosByGridIdx(random() % (MapSide * MapSide)));
    };
    std::vector<std::pair<Vector2Int, Vector2Int>> trips;
    while (trips.size() < 12) {
        const auto& [start, end] = trips.emplace_back(std::pair{anyCell(), anyCell()});
        // An empty path means that there is no way. Checking both finders here keeps failed
        // searches out of the timing.
        if (finder.FindPathByGridPos(start, end).empty() || reference.FindPath(start, end).empty())
            throw std::logic_error("The map is not connected.");
    }

    const Work ours = [&] {
        for (const auto& [start, end] : trips)
            DoNotOptimize(finder.FindPathByGridPos(start, end));
    };
    const Work theirs = [&] {
        for (const auto& [start, end] : trips)
            DoNotOptimize(reference.FindPath(start, end));
    };
    ReportAtLeast(fmt::format("A* on 512 x 512 {}: times as fast as Boost.Graph", name), Ratio(theirs, ours), 2);
    // One run of the work covers all the trips, hence the division.
    ReportAtMost(fmt::format("A* on 512 x 512 {}: allocations per path", name), Allocations(ours) / trips.size(), 1);
}

} // namespace

void MeasureFindPath()
{
    std::mt19937 random(1);
    MeasureOn("rooms", MakeRooms(random), random);
    MeasureOn("maze", MakeMaze(random), random);
}

} // namespace Trunel::Bench
