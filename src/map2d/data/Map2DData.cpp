/*
 * Keeps one flag byte for each cell and sends every single-cell change through Apply, which turns
 * a position into an index, warns of a cell outside the grid, and then sets or clears a bit.
 * Dynamic changes pass through a count for each cell and flag first, and reach the byte only when
 * the count starts or ends. SetMapSize has to run before the flags are filled or changed, because
 * it sizes the bytes that the others write to.
 */
#include "map2d/data/Map2DData.h"

#include "kernel/log/Log.h"
#include "platform/base/ByteReader.h"

#include <array>

namespace Trunel {

void Map2DData::SetMapSize(int width, int height, int gridSize)
{
    MapGridData::SetMapSize(width, height, gridSize);
    m_GridFlags.assign(GetGridLayout().GetCount(), 0);
    m_DynamicBlocksRefCnt.clear();
    m_DynamicTransparentsRefCnt.clear();
}

void Map2DData::SetGridFlags(ByteSpan flags)
{
    std::ranges::copy(ByteReader(flags).ReadBytes(m_GridFlags.size()), m_GridFlags.begin());
}

void Map2DData::SetFloor(const MapRect& floorRect, FloorSliceGrid slices)
{
    // A floor with no slices along an axis gets a share of 0 there instead of a division by zero.
    const auto share = [](float length, int count) { return count > 0 ? length / static_cast<float>(count) : 0; };
    const Vector2 size = floorRect.GetSize();
    // Read before the move below, which may leave the slices without their layout.
    const TileLayout layout = slices.GetLayout();
    SetFloorRect(floorRect);
    m_FloorSlices = std::move(slices);
    m_FloorSlices.SetFloorSliceRect(floorRect, {share(size.x, layout.Width), share(size.y, layout.Height)});
}

ByteBuffer Map2DData::GetRealBlockGridFlags() const
{
    // The bits go into a copy while the test reads the member, so a cell blocked here cannot make
    // its neighbours count as blocked in turn.
    ByteBuffer flags = m_GridFlags;
    for (int idx = 0; idx < std::ssize(flags); ++idx) {
        if (IsRealBlockGridIdx(idx))
            flags[idx] |= BlockBit;
    }
    return flags;
}

// From (2, 3), this is true if (3, 3) and (2, 4) are blocked while (3, 4) is free, or likewise
// with row 2 in place of row 4.
bool Map2DData::CalcGridRealBlock(Map2DGridPosition pos) const
{
    const auto isSqueezed = [&](int y) { return IsBlockGrid({pos.x, y}) && !IsBlockGrid({pos.x + 1, y}); };
    return IsBlockGrid({pos.x + 1, pos.y}) && (isSqueezed(pos.y + 1) || isSqueezed(pos.y - 1));
}

std::string Map2DData::NameOf(Change change, Flag flag)
{
    // The names stand in the order of the Change enumerators, whose values index this array.
    constexpr std::array Changes{"Add", "Remove", "Add Dynamic", "Remove Dynamic"};
    return TextUtil::Format("{0} {1}", Changes[static_cast<int>(change)],
                            flag == Flag::Block ? "Block" : "Transparent");
}

Map2DData::RefCounts& Map2DData::GetRefCounts(Flag flag)
{
    return flag == Flag::Block ? m_DynamicBlocksRefCnt : m_DynamicTransparentsRefCnt;
}

/// Scripts lift their obstacles after the map has been reset, which deserves no warning.
bool Map2DData::HasNothingToRemove(Change change, Flag flag)
{
    return change == Change::RemoveDynamic && GetRefCounts(flag).empty();
}

void Map2DData::ApplyEach(Change change, std::uint8_t flags, Map2DGridPosition pos)
{
    // The two bits are tested apart, so a byte of 3 changes both flags and a byte of 0 changes
    // nothing.
    if (flags & BlockBit)
        Apply(change, Flag::Block, pos);
    if (flags & TransparentBit)
        Apply(change, Flag::Transparent, pos);
}

void Map2DData::Apply(Change change, Flag flag, Map2DGridPosition pos)
{
    if (IsValidGrid(pos))
        Apply(change, flag, GetGridIdxByGridPos(pos));
    else if (!HasNothingToRemove(change, flag))
        Log::Warning("[Trunel] Map2D Data {0} Grid Error: Invalid Grid, ({1}, {2})", NameOf(change, flag), pos.x,
                     pos.y);
}

void Map2DData::Apply(Change change, Flag flag, int idx)
{
    if (!GetGridLayout().Contains(idx)) {
        if (!HasNothingToRemove(change, flag))
            Log::Warning("[Trunel] Map2D Data {0} Grid Idx Error: Invalid Grid Idx {1}", NameOf(change, flag), idx);
        return;
    }
    switch (change) {
    case Change::Add: m_GridFlags[idx] |= static_cast<std::uint8_t>(flag); break;
    case Change::Remove: m_GridFlags[idx] &= ~static_cast<std::uint8_t>(flag); break;
    case Change::AddDynamic: AddDynamicFlag(flag, idx); break;
    case Change::RemoveDynamic: RemoveDynamicFlag(flag, idx); break;
    }
}

void Map2DData::AddDynamicFlag(Flag flag, int idx)
{
    RefCounts& counts = GetRefCounts(flag);
    // Only a cell that had no flag at its first dynamic add gets a count. One that the map itself
    // blocks gets none, so the matching removal finds nothing and leaves the map's flag alone.
    if (const auto found = counts.find(idx); found != counts.end()) {
        ++found->second;
    } else if (!HasFlag(idx, static_cast<std::uint8_t>(flag))) {
        counts.emplace(idx, 1);
        Apply(Change::Add, flag, idx);
    }
}

void Map2DData::RemoveDynamicFlag(Flag flag, int idx)
{
    RefCounts& counts = GetRefCounts(flag);
    const auto found = counts.find(idx);
    // The count goes down inside this condition. After two adds, the first removal takes it from 2
    // to 1 and stops here, and the second reaches 0 and clears the flag.
    if (found == counts.end() || --found->second > 0)
        return;
    counts.erase(found);
    Apply(Change::Remove, flag, idx);
}

} // namespace Trunel
