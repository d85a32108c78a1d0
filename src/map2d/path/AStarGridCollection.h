#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Trunel {

enum class AStarGridState : std::uint8_t { None, Open, Close };

/// What a search knows of one cell. It means nothing while the cell's state is None.
struct AStarGrid {
    /// The cost from the start.
    int GWeight;
    /// The cell it was reached from; -1 for the start.
    int ParentIdx;
};

/// The open cells, as a binary heap on their weight. How it breaks ties decides which of several equally short paths
/// a walker takes, and the game's levels are built around those: of equal weights, the one pushed last comes out first.
class AStarGridHeap {
public:
    void Resize(int gridCount) { m_HeapPosByIdx.resize(gridCount); }
    bool IsEmpty() const { return m_Grids.empty(); }
    void Clear() { m_Grids.clear(); }

    void Push(int idx, int weight)
    {
        m_Grids.emplace_back();
        Raise(m_Grids.size() - 1, {weight, idx});
    }

    /// Takes out the cell of the least weight.
    int Pop()
    {
        const int idx = m_Grids.front().Idx;
        const Entry last = m_Grids.back();
        // While the entry sinks its old slot stands in for a missing right child, so that no level has to check.
        m_Grids.back().Weight = std::numeric_limits<int>::max();
        Sink(last, m_Grids.size() - 1);
        m_Grids.pop_back();
        return idx;
    }

    /// Makes a cell in the heap lighter.
    void RefreshGrid(int idx, int weightSaved)
    {
        const std::size_t pos = m_HeapPosByIdx[idx];
        Raise(pos, {m_Grids[pos].Weight - weightSaved, idx});
    }

private:
    struct Entry {
        int Weight;
        int Idx;
    };

    void Place(std::size_t pos, Entry entry)
    {
        m_Grids[pos] = entry;
        m_HeapPosByIdx[entry.Idx] = static_cast<std::uint32_t>(pos);
    }

    void Raise(std::size_t pos, Entry entry)
    {
        for (; pos > 0 && m_Grids[(pos - 1) / 2].Weight >= entry.Weight; pos = (pos - 1) / 2)
            Place(pos, m_Grids[(pos - 1) / 2]);
        Place(pos, entry);
    }

    void Sink(Entry entry, std::size_t count)
    {
        std::size_t pos = 0;
        for (std::size_t child = 1; child < count; child = 2 * pos + 1) {
            child += m_Grids[child + 1].Weight < m_Grids[child].Weight ? 1 : 0;
            if (m_Grids[child].Weight >= entry.Weight)
                break;
            Place(pos, m_Grids[child]);
            pos = child;
        }
        Place(pos, entry);
    }

    std::vector<Entry> m_Grids;
    std::vector<std::uint32_t> m_HeapPosByIdx;
};

/// The search nodes of a map, by cell index. They are kept between searches, so a search allocates none.
class AStarGridCollection {
public:
    void ReInitFindPathData(int gridCount)
    {
        m_States.resize(gridCount);
        m_Grids.resize(gridCount);
        m_OpenGrids.Resize(gridCount);
    }

    AStarGridState GetState(int idx) const { return m_States[idx]; }
    const AStarGrid& GetGrid(int idx) const { return m_Grids[idx]; }
    bool HasOpenGrid() const { return !m_OpenGrids.IsEmpty(); }

    void AddGridToOpen(int idx, AStarGrid grid, int hWeight)
    {
        m_TouchedIdxs.push_back(idx);
        m_States[idx] = AStarGridState::Open;
        m_Grids[idx] = grid;
        m_OpenGrids.Push(idx, grid.GWeight + hWeight);
    }

    /// Records a cheaper way to an open cell.
    void RefreshGridInOpen(int idx, AStarGrid grid)
    {
        m_OpenGrids.RefreshGrid(idx, m_Grids[idx].GWeight - grid.GWeight);
        m_Grids[idx] = grid;
    }

    /// Closes the most promising cell.
    int PopGridFromOpen()
    {
        const int idx = m_OpenGrids.Pop();
        m_States[idx] = AStarGridState::Close;
        return idx;
    }

    /// Costs as much as the search has touched, however large the map.
    void Reset()
    {
        for (const int idx : m_TouchedIdxs)
            m_States[idx] = AStarGridState::None;
        m_TouchedIdxs.clear();
        m_OpenGrids.Clear();
    }

private:
    // Apart from the nodes, since most visits of a cell end at its state.
    std::vector<AStarGridState> m_States;
    std::vector<AStarGrid> m_Grids;
    std::vector<int> m_TouchedIdxs;
    AStarGridHeap m_OpenGrids;
};

} // namespace Trunel
