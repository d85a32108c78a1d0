/*
 * Works out paths, corners, smoothing and line checks directly from the map data, keeping no state
 * between calls. FindPath moves both ends to free cells, tries a straight line and falls back to
 * an A* search. FindCorners turns the cells of a path into points, and Smooth drops those that
 * IsLinePassable shows to be needless. Results are compared exactly with another implementation,
 * so the order of neighbours, the handling of ties and the order of float operations are part of
 * the rules.
 */
#include "PlainPathRules.h"

#include <list>
#include <optional>
#include <utility>

namespace Trunel::Testing {
namespace {

// Nodes point to each other and are pointed to by the heap, so the vector that holds them must not
// grow during a search.
struct PlainNode {
    enum { Idle, Open, Closed } State = Idle;
    Vector2Int Cell;
    PlainNode* Parent = nullptr;
    int G = 0, H = 0;

    int F() const { return G + H; }
};

struct PlainHeap {
    std::vector<PlainNode*> Nodes;

    // The node must already be in the heap. It also moves above a parent of equal F, so among
    // equals the latest one raised tends to come out first; a strict comparison here would change
    // which of several equally short paths is found.
    void Raise(PlainNode* node)
    {
        for (auto p = std::ranges::find(Nodes, node) - Nodes.begin(); p > 0 && Nodes[(p - 1) / 2]->F() >= node->F();
             p = (p - 1) / 2)
            std::swap(Nodes[p], Nodes[(p - 1) / 2]);
    }

    // The heap must not be empty. The last node takes the root's place and sinks while a child is
    // strictly smaller; of two equal children the left one is taken.
    PlainNode* Pop()
    {
        PlainNode* root = std::exchange(Nodes.front(), Nodes.back());
        Nodes.pop_back();
        for (std::size_t p = 0, child = 1; child < Nodes.size(); p = child, child = 2 * p + 1) {
            if (child + 1 < Nodes.size() && Nodes[child + 1]->F() < Nodes[child]->F())
                ++child;
            if (Nodes[child]->F() >= Nodes[p]->F())
                break;
            std::swap(Nodes[p], Nodes[child]);
        }
        return root;
    }
};

struct PlainCorner : Map2DWalkPathPoint {
    float Angle = 0;
    bool IsMarked = false;
};
using PlainCorners = std::list<PlainCorner>;

// Gives the angle between the ways to both neighbours in degrees and stores it in the corner,
// which must therefore not be the first or last. Neighbours at (-1, 0) and (1, 0) give a cosine of
// -1 and so 180, a straight line. A corner that coincides with a neighbour gets 0, the sharpest.
float MeasureAngle(PlainCorners::iterator corner)
{
    const Vector2 a = std::prev(corner)->Pos - corner->Pos;
    const Vector2 b = std::next(corner)->Pos - corner->Pos;
    const float den = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    const double cosine = den < 1e-15 ? 1 : std::clamp(glm::dot(a, b) / den, -1.0F, 1.0F);
    return corner->Angle = static_cast<float>(std::acos(cosine)) * 57.29578F;
}

/// The cell under a point: its left and bottom edges are inside, the right and top ones outside the map.
Vector2Int CellAt(const Map2DData& data, Vector2 pos)
{
    const MapRect& map = data.GetGridRect();
    if (pos.x < map.LeftBottom.x || pos.y < map.LeftBottom.y || pos.x >= map.RightTop.x || pos.y >= map.RightTop.y)
        return {-1, -1};
    const Vector2Int cell = glm::floor((pos - map.LeftBottom) / data.GetGridUnitSize());
    // Rounding may carry a point just inside the right or top edge onto it.
    return glm::min(cell, Vector2Int(data.GetGridWidth(), data.GetGridHeight()) - 1);
}

// A cell off the map does not count as blocked, and the test for it comes first because it has no
// flag to look up.
bool IsBlocked(const Map2DData& data, Vector2Int cell)
{
    const bool isOnMap = cell.x >= 0 && cell.y >= 0 && cell.x < data.GetGridWidth() && cell.y < data.GetGridHeight();
    return isOnMap && (data.GetGridFlags()[cell.x + cell.y * data.GetGridWidth()] & Map2DData::BlockBit) != 0;
}

/// Whether the cell has moved on along one axis to beyond the end's column or row.
bool IsBeyond(int cell, int lastCell, int end, float step)
{
    return cell != lastCell && ((step > 0 && cell > end) || (step < 0 && cell < end));
}

} // namespace

Vector2Int PlainPathRules::FindPassable(Vector2Int cell) const
{
    const int x = cell.x, y = cell.y, width = Data.GetGridWidth(), height = Data.GetGridHeight();
    if (!Data.IsBlockGrid(cell))
        return cell;
    // Goes on while at least one side of the ring is still on the map, so a long map is searched
    // to its far end.
    for (int r = 1; y + r < height || x + r < width || x - r >= 0 || y - r >= 0; ++r) {
        const int left = std::max(x - r, 0), right = std::min(x + r, width - 1);
        const int bottom = std::max(y - r, 0), top = std::min(y + r, height - 1);
        // Works outwards from the middle of each side. Around a blocked (5, 5) the first ring is
        // tried as (5, 4), (4, 5), (5, 6), (6, 5), then (6, 4), (4, 4), (4, 6), (6, 6). The strict
        // comparisons leave each corner to just one of its two sides.
        for (int k = 0; k <= r; ++k) {
            const std::pair<bool, Vector2Int> tests[] = {
                {x + k <= right, {x + k, bottom}}, {k > 0 && x - k > left, {x - k, bottom}},
                {y - k >= bottom, {left, y - k}},  {k > 0 && y + k < top, {left, y + k}},
                {x - k >= left, {x - k, top}},     {k > 0 && x + k < right, {x + k, top}},
                {y + k <= top, {right, y + k}},    {k > 0 && y - k > bottom, {right, y - k}},
            };
            for (const auto& [applies, candidate] : tests) {
                if (applies && !Data.IsBlockGrid(candidate))
                    return candidate;
            }
        }
    }
    return {-1, -1};
}

// Start and end must differ, or the division by the length fails. From (0, 0) to (3, 1) the
// direction is about (0.95, 0.32), and rounding gives (1, 0) and (2, 1); the end is then next door
// and is taken directly. A blocked cell or one past the end gives an empty line.
std::vector<Vector2Int> PlainPathRules::FindStraightLine(Vector2Int start, Vector2Int end) const
{
    const Vector2 v = Vector2(end - start) / glm::length(Vector2(end - start));
    std::vector line{start};
    for (Vector2 f = start; line.back() != end;) {
        const Vector2Int left = glm::abs(end - line.back());
        const Vector2Int next = left.x > 1 || left.y > 1 ? Vector2Int(glm::floor((f += v) + 0.5F)) : end;
        if (next == line.back())
            continue;
        if (!Data.IsPassableGrid(next) || (v.x > 0 && next.x > end.x) || (v.x < 0 && next.x < end.x) ||
            (v.y > 0 && next.y > end.y) || (v.y < 0 && next.y < end.y))
            return {};
        line.push_back(next);
    }
    return line;
}

std::vector<Vector2Int> PlainPathRules::Search(Vector2Int start, Vector2Int end) const
{
    std::vector<PlainNode> nodes(Data.GetGridFlags().size());
    PlainHeap open{{&(nodes[Data.GetGridIdxByGridPos(start)] = {PlainNode::Open, start})}};
    while (!open.Nodes.empty()) {
        PlainNode* current = open.Pop();
        current->State = PlainNode::Closed;
        // Goes column by column from (-1, -1) to (1, 1). Number 4 is the current cell itself,
        // which is already closed and so skipped.
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const Vector2Int step(neighbour / 3 - 1, neighbour % 3 - 1);
            const Vector2Int cell = current->Cell + step;
            if (!Data.IsPassableGrid(cell))
                continue;
            PlainNode& node = nodes[Data.GetGridIdxByGridPos(cell)];
            const int g = current->G + (step.x == 0 || step.y == 0 ? 10 : 14);
            const Vector2Int d = glm::abs(cell - end);
            if (node.State == PlainNode::Idle)
                open.Nodes.push_back(&node);
            else if (node.State == PlainNode::Closed || g >= node.G)
                continue;
            // The estimate for a distance of 3 by 1 is 34: one diagonal step of 14 and two
            // straight ones of 10. The node is filled in before Raise, which compares its F.
            node = {PlainNode::Open, cell, current, g, 10 * std::max(d.x, d.y) + 4 * std::min(d.x, d.y)};
            open.Raise(&node);
            // Next to the end the estimate equals the cost of the last step, so the node just
            // popped already had the lowest total and waiting for the end to be popped would gain
            // nothing.
            if (cell == end) {
                std::vector<Vector2Int> path;
                for (const PlainNode* on = &node; on; on = on->Parent)
                    path.insert(path.begin(), on->Cell);
                return path;
            }
        }
    }
    return {};
}

std::vector<Vector2Int> PlainPathRules::FindPath(Vector2Int start, Vector2Int end) const
{
    start = FindPassable(start);
    end = FindPassable(end);
    // Also covers a map without free cells, where both are (-1, -1), and keeps a zero length from
    // FindStraightLine.
    if (start == end)
        return {};
    const std::vector<Vector2Int> line = FindStraightLine(start, end);
    return line.empty() ? Search(start, end) : line;
}

// Floods from the start through all eight neighbours, as Search does, so two cells touching at a
// corner are connected.
bool PlainPathRules::IsConnected(Vector2Int start, Vector2Int end) const
{
    std::vector<bool> isFlooded(Data.GetGridFlags().size());
    for (std::vector front{start}; !front.empty();) {
        const Vector2Int cell = front.back();
        front.pop_back();
        if (!Data.IsPassableGrid(cell) || isFlooded[Data.GetGridIdxByGridPos(cell)])
            continue;
        isFlooded[Data.GetGridIdxByGridPos(cell)] = true;
        for (int neighbour = 0; neighbour < 9; ++neighbour)
            front.emplace_back(cell.x + neighbour / 3 - 1, cell.y + neighbour % 3 - 1);
    }
    return Data.IsValidGrid(end) && isFlooded[Data.GetGridIdxByGridPos(end)];
}

// Needs at least one cell. For (0, 0), (1, 0), (2, 0), (2, 1) with unit cells at the origin it
// gives the walker, (2.5, 1) on the edge where the turn enters the last cell, and (2.5, 1.5), that
// cell's centre.
std::vector<Map2DWalkPathPoint> PlainPathRules::FindCorners(Map2DWalkPathPoint walker,
                                                            const std::vector<Vector2Int>& cells) const
{
    std::vector corners{walker};
    Vector2Int previous = cells.front();
    for (std::size_t i = 0, last = cells.size() - 1; i < last;) {
        Vector2Int step;
        for (std::optional<Vector2Int> run;; run = step) {
            step = cells[i + 1] - previous;
            previous = cells[i + 1];
            const bool isTurn = run && step != *run;
            // A turn into the last cell leaves i where it is, so one more pass adds the centre of
            // the end.
            i += isTurn && i + 1 == last ? 0 : 1;
            if (isTurn || (step.x != 0 && step.y != 0) || i == last)
                break;
        }
        const float back = i < last ? Data.GetGridUnitSize() * 0.5F : 0;
        corners.push_back({previous, Data.GetPosByGridPos(previous) - back * Vector2(step)});
    }
    return corners;
}

// Needs at least two corners. The sharpest untried corner is taken first and dropped if its
// neighbours see each other. Each pass marks a corner, and a mark is lifted only when another
// corner is erased, so the loop ends.
std::vector<Map2DWalkPathPoint> PlainPathRules::Smooth(const std::vector<Map2DWalkPathPoint>& corners) const
{
    PlainCorners list;
    for (const Map2DWalkPathPoint& corner : corners)
        list.push_back({corner});
    const auto first = list.begin(), last = std::prev(list.end());
    for (auto corner = std::next(first); corner != last; ++corner)
        MeasureAngle(corner);
    // The first and last corners were not measured and keep the angle 0, so they always stay.
    list.remove_if([](const PlainCorner& corner) { return corner.Angle == 180; });

    while (true) {
        auto best = last;
        for (auto corner = std::next(first); corner != last; ++corner) {
            if (!corner->IsMarked && corner->Angle < (best == last ? 180 : best->Angle))
                best = corner;
        }
        if (best == last)
            return {list.begin(), list.end()};
        best->IsMarked = true;
        const auto before = std::prev(best), after = std::next(best);
        if (!IsLinePassable(*before, *after))
            continue;
        list.erase(best);
        // Measuring also stores the new angle for the next choice. A marked corner before keeps
        // its old angle and is not tried again, while the one after gets a second chance.
        if (before != first && !before->IsMarked && MeasureAngle(before) == 180)
            list.erase(before);
        after->IsMarked = false;
        if (after != last && MeasureAngle(after) == 180)
            list.erase(after);
    }
}

bool PlainPathRules::IsLinePassable(const Map2DWalkPathPoint& start, const Map2DWalkPathPoint& end) const
{
    const Vector2 line = end.Pos - start.Pos;
    const float length = glm::length(line);
    // Points closer than this give no direction; a zero step avoids the division and is caught in
    // the loop.
    const Vector2 step = length > 1e-5F ? line / length * Data.GetGridUnitSize() * 0.5F : Vector2();
    Vector2Int lastCell = start.GridPos;
    for (Vector2 pos = start.Pos + step;; pos += step) {
        const Vector2Int cell = CellAt(Data, pos);
        if (cell == lastCell) {
            // Samples that stand still, or have left the map for good, never meet an end: the line passes.
            if (step == Vector2() || cell == Vector2Int(-1, -1))
                return true;
            continue;
        }
        // Comes before the test for a block, so a blocked end cell does not stop the line. The
        // start cell is not tested either, as lastCell begins there.
        if (cell == end.GridPos || IsBeyond(cell.x, lastCell.x, end.GridPos.x, step.x) ||
            IsBeyond(cell.y, lastCell.y, end.GridPos.y, step.y))
            return true;
        if (IsBlocked(Data, cell))
            return false;
        lastCell = cell;
    }
}

} // namespace Trunel::Testing
