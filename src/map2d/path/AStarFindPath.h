#pragma once

#include "map2d/data/Map2DData.h"
#include "map2d/path/AStarGridCollection.h"

namespace Trunel {

/// Finds paths over the cells of a map, in eight directions. A diagonal step may pass between two blocked cells.
class AStarFindPath {
public:
    /// The data may change between searches, and must outlive the finder.
    explicit AStarFindPath(const Map2DData& map2DData) : m_Map2DData(map2DData) {}

    /// Makes the search nodes for the map, so that its first search need not.
    void ReInitFindPathData() { m_GridCollection.ReInitFindPathData(m_Map2DData.GetGridLayout().GetCount()); }

    /// The cells from the start to the end, each of which moves to a passable cell first. Empty when there is no way,
    /// or nowhere to go.
    std::vector<Map2DGridPosition> FindPathByGridPos(Map2DGridPosition startGridPos, Map2DGridPosition endGridPos);
    /// The same in world units: the centres of the cells.
    std::vector<Vector2> FindPath(Vector2 startPos, Vector2 endPos);

    /// The cell itself unless it is blocked, else the nearest that is not; (-1, -1) when all are.
    Map2DGridPosition FindPassableGrid(Map2DGridPosition gridPos) const;

private:
    bool CheckStraightPath();
    std::vector<Map2DGridPosition> Search();
    /// Returns whether the cell is next to the end.
    bool StepNextGrid(int idx);
    int CalcGridHWeight(int gridX, int gridY) const;
    std::vector<Map2DGridPosition> GetResultPathGrids(int lastIdx) const;

    const Map2DData& m_Map2DData;
    AStarGridCollection m_GridCollection;
    Map2DGridPosition m_StartGridPos;
    Map2DGridPosition m_EndGridPos;
    std::vector<Map2DGridPosition> m_PathGridPosList;
};

/// The finder needs no more managing than it does itself.
using Map2DFindPathManager = AStarFindPath;

} // namespace Trunel
