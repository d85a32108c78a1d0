/*
 * Holds a small grid of flags and merges it into the map's data cell by cell. Stamping and lifting
 * share Apply and differ only in the member function it calls for each cell, so a lift reaches the
 * same cells as long as position, anchor and size are unchanged. Setting the width or height does
 * not resize the flags, which is why Apply compares the two first.
 */
#include "map2d/path/Map2DDynamicGridsComponent.h"

#include "kernel/core/QoException.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {
namespace {

constexpr std::size_t MaxStampGridCount = 4096 * 4096;

int GetAnchorGrid(float anchor, int gridCount)
{
    // Scales over the last index, not the count: 0.5 of 10 cells is 4.5, so cell 4. A count of
    // zero or less gives cell 0.
    return Math::FloorToInt(anchor * static_cast<float>(std::max(gridCount, 1) - 1));
}

} // namespace

void Map2DDynamicGridsComponent::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Anchor", m_Anchor);
    fields("GridWidth", m_GridWidth);
    fields("GridHeight", m_GridHeight);
    fields("GridSize", m_GridSize);
    fields("PixelsPerUnit", m_PixelsPerUnit);
    fields("GridFlags", m_GridFlags);
}

int Map2DDynamicGridsComponent::GetAnchorGridX() const
{
    return GetAnchorGrid(m_Anchor.x, m_GridWidth);
}

int Map2DDynamicGridsComponent::GetAnchorGridY() const
{
    return GetAnchorGrid(m_Anchor.y, m_GridHeight);
}

void Map2DDynamicGridsComponent::InitGridFlags()
{
    if (GetGridCount() > MaxStampGridCount)
        throw std::length_error("The stamp has too many cells.");
    m_GridFlags.assign(GetGridCount(), 0);
}

void Map2DDynamicGridsComponent::UpdateGridFlags(const std::vector<int>& gridIdxs, const Bytes& srcGridFlags)
{
    for (const int idx : gridIdxs) {
        // Cells listed before a bad index have been copied by then and stay so.
        if (idx < 0 || idx >= std::min(std::ssize(m_GridFlags), std::ssize(srcGridFlags)))
            throw std::out_of_range(TextUtil::Format("There is no cell {0}.", idx));
        m_GridFlags[idx] = srcGridFlags[idx];
    }
}

std::size_t Map2DDynamicGridsComponent::GetGridCount() const
{
    // A negative side counts as empty, and widening before the product keeps it from overflowing
    // an int.
    return static_cast<std::size_t>(std::max(m_GridWidth, 0)) * std::max(m_GridHeight, 0);
}

void Map2DDynamicGridsComponent::Apply(Map2DData& data, Map2DGridPosition pos,
                                       void (Map2DData::*merge)(Map2DGridPosition, std::uint8_t)) const
{
    if (m_GridFlags.size() < GetGridCount())
        throw QoException(TextUtil::Format("The stamp of {0} has fewer flags than cells.", GetName()));

    // In 64 bits, so that a position near the limits of int cannot overflow.
    const std::int64_t left = std::int64_t{pos.x} - GetAnchorGridX();
    const std::int64_t bottom = std::int64_t{pos.y} - GetAnchorGridY();
    const std::int64_t right = std::min<std::int64_t>(left + m_GridWidth, data.GetGridWidth());
    const std::int64_t top = std::min<std::int64_t>(bottom + m_GridHeight, data.GetGridHeight());
    // Clips to the map but still reads the matching flags: a 10 wide stamp with anchor cell 4 at x
    // = 2 has left = -2, so map column 0 takes stamp column 2.
    for (std::int64_t y = std::max<std::int64_t>(bottom, 0); y < top; ++y) {
        for (std::int64_t x = std::max<std::int64_t>(left, 0); x < right; ++x)
            (data.*merge)(Map2DGridPosition(x, y), m_GridFlags[(x - left) + (y - bottom) * m_GridWidth]);
    }
}

} // namespace Trunel
