#pragma once

#include "map/data/FloorSliceGrid.h"
#include "map/data/MapGridData.h"
#include "platform/base/Bytes.h"

#include <unordered_map>

namespace Trunel {

/// A cell: (0, 0) is at the bottom left.
using Map2DGridPosition = Vector2Int;
using Map2DFloorSliceData = FloorSliceData;

struct Map2DDecorateData {
    int DecorateIdx = -1;
    MapRect Rect;
};

/// One walkable map: a flag byte for each cell, the floor slices and the decorations.
class Map2DData : public MapGridData {
public:
    static constexpr std::uint8_t BlockBit = 1;
    static constexpr std::uint8_t TransparentBit = 2;

    Map2DData() : MapGridData(256) {}

    /// 32 by 32 free cells.
    void InitDefault() { SetMapSize(1024, 1024, 32); }
    void Reset() { *this = {}; }

    /// Every cell of the new grid is free.
    void SetMapSize(int width, int height, int gridSize);
    /// Takes one byte for each cell from the front of `flags`.
    void SetGridFlags(ByteSpan flags);
    void ClearGridFlags() { m_GridFlags.assign(m_GridFlags.size(), 0); }
    ByteSpan GetGridFlags() const { return m_GridFlags; }

    /// The slices are spread evenly over the rectangle.
    void SetFloor(const MapRect& floorRect, FloorSliceGrid slices);
    const FloorSliceGrid& GetFloorSlices() const { return m_FloorSlices; }

    void AddDecorateData(const MapRect& rect) { m_DecorateDatas.push_back({GetDecorateNum(), rect}); }
    const std::vector<Map2DDecorateData>& GetDecorateDatas() const { return m_DecorateDatas; }
    int GetDecorateNum() const { return static_cast<int>(m_DecorateDatas.size()); }

    // All false outside the grid.
    bool IsBlockGrid(Map2DGridPosition pos) const { return IsBlockGridIdx(GetGridIdxByGridPos(pos)); }
    bool IsBlockGridIdx(int idx) const { return HasFlag(idx, BlockBit); }
    bool IsTransparentGrid(Map2DGridPosition pos) const { return IsTransparentGridIdx(GetGridIdxByGridPos(pos)); }
    bool IsTransparentGridIdx(int idx) const { return HasFlag(idx, TransparentBit); }
    bool IsPassableGrid(Map2DGridPosition pos) const { return IsValidGrid(pos) && !IsBlockGrid(pos); }
    /// Whether a diagonal step from the cell to the right squeezes between two blocked cells.
    bool IsRealBlockGrid(Map2DGridPosition pos) const { return IsValidGrid(pos) && CalcGridRealBlock(pos); }
    bool IsRealBlockGridIdx(int idx) const { return IsRealBlockGrid(GetGridPosByGridIdx(idx)); }
    /// The flags, with those cells blocked too.
    ByteBuffer GetRealBlockGridFlags() const;

    // Each of the changes below warns of a cell outside the grid, and ignores it.
    void AddBlockGrid(Map2DGridPosition pos) { Apply(Change::Add, Flag::Block, pos); }
    void AddBlockGridIdx(int idx) { Apply(Change::Add, Flag::Block, idx); }
    void RemoveBlockGrid(Map2DGridPosition pos) { Apply(Change::Remove, Flag::Block, pos); }
    void RemoveBlockGridIdx(int idx) { Apply(Change::Remove, Flag::Block, idx); }
    void AddTransparentGrid(Map2DGridPosition pos) { Apply(Change::Add, Flag::Transparent, pos); }
    void AddTransparentGridIdx(int idx) { Apply(Change::Add, Flag::Transparent, idx); }
    void RemoveTransparentGrid(Map2DGridPosition pos) { Apply(Change::Remove, Flag::Transparent, pos); }
    void RemoveTransparentGridIdx(int idx) { Apply(Change::Remove, Flag::Transparent, idx); }

    // The dynamic changes are counted, so that obstacles may overlap, and never take away a flag of the map's own.
    void AddDynamicBlockGrid(Map2DGridPosition pos) { Apply(Change::AddDynamic, Flag::Block, pos); }
    void AddDynamicBlockGridIdx(int idx) { Apply(Change::AddDynamic, Flag::Block, idx); }
    void RemoveDynamicBlockGrid(Map2DGridPosition pos) { Apply(Change::RemoveDynamic, Flag::Block, pos); }
    void RemoveDynamicBlockGridIdx(int idx) { Apply(Change::RemoveDynamic, Flag::Block, idx); }
    void AddDynamicTransparentGrid(Map2DGridPosition pos) { Apply(Change::AddDynamic, Flag::Transparent, pos); }
    void AddDynamicTransparentGridIdx(int idx) { Apply(Change::AddDynamic, Flag::Transparent, idx); }
    void RemoveDynamicTransparentGrid(Map2DGridPosition pos) { Apply(Change::RemoveDynamic, Flag::Transparent, pos); }
    void RemoveDynamicTransparentGridIdx(int idx) { Apply(Change::RemoveDynamic, Flag::Transparent, idx); }
    /// The dynamic change for each bit of a flag byte.
    void MergeDynamicGridFlag(Map2DGridPosition pos, std::uint8_t flags) { ApplyEach(Change::AddDynamic, flags, pos); }
    void UnMergeDynamicGridFlag(Map2DGridPosition pos, std::uint8_t flags)
    {
        ApplyEach(Change::RemoveDynamic, flags, pos);
    }

private:
    enum class Change { Add, Remove, AddDynamic, RemoveDynamic };
    enum class Flag : std::uint8_t { Block = BlockBit, Transparent = TransparentBit };
    using RefCounts = std::unordered_map<int, int>;

    static std::string NameOf(Change change, Flag flag);

    bool HasFlag(int idx, std::uint8_t bit) const
    {
        return static_cast<std::size_t>(idx) < m_GridFlags.size() && (m_GridFlags[idx] & bit) != 0;
    }
    bool CalcGridRealBlock(Map2DGridPosition pos) const;

    RefCounts& GetRefCounts(Flag flag);
    bool HasNothingToRemove(Change change, Flag flag);
    void ApplyEach(Change change, std::uint8_t flags, Map2DGridPosition pos);
    void Apply(Change change, Flag flag, Map2DGridPosition pos);
    void Apply(Change change, Flag flag, int idx);
    void AddDynamicFlag(Flag flag, int idx);
    void RemoveDynamicFlag(Flag flag, int idx);

    ByteBuffer m_GridFlags;
    FloorSliceGrid m_FloorSlices;
    std::vector<Map2DDecorateData> m_DecorateDatas;
    RefCounts m_DynamicBlocksRefCnt;
    RefCounts m_DynamicTransparentsRefCnt;
};

} // namespace Trunel
