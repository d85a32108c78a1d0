#pragma once

#include "map2d/data/Map2DData.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel {

/// The footprint of an obstacle: a small grid of cell flags that scripts stamp onto the map, and lift again.
class Map2DDynamicGridsComponent : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    int GetGridWidth() const { return m_GridWidth; }
    int GetGridHeight() const { return m_GridHeight; }
    int GetGridSize() const { return m_GridSize; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetGridWidth(int gridWidth) { m_GridWidth = gridWidth; }
    void SetGridHeight(int gridHeight) { m_GridHeight = gridHeight; }
    void SetGridSize(int gridSize) { m_GridSize = gridSize; }
    void SetPixelsPerUnit(float pixelsPerUnit) { m_PixelsPerUnit = pixelsPerUnit; }
    float GetGridUnitSize() const { return static_cast<float>(m_GridSize) / m_PixelsPerUnit; }

    /// The cell of the stamp that comes to lie on the cell it is stamped at.
    int GetAnchorGridX() const;
    int GetAnchorGridY() const;

    /// One byte for each cell, row by row from the bottom.
    Bytes GetGridFlags() const { return Bytes::Copy(m_GridFlags); }
    void SetGridFlags(const Bytes& gridFlags) { m_GridFlags.assign(gridFlags.begin(), gridFlags.end()); }
    /// Frees every cell. Throws std::length_error for an absurd size.
    void InitGridFlags();
    /// Copies the listed cells. Throws std::out_of_range on reaching an index that either grid lacks.
    void UpdateGridFlags(const std::vector<int>& gridIdxs, const Bytes& srcGridFlags);

    // What falls off the map is left out. Both throw QoException, and change nothing, when the stamp has fewer flags
    // than cells.
    void Stamp(Map2DData& data, Map2DGridPosition pos) const { Apply(data, pos, &Map2DData::MergeDynamicGridFlag); }
    void Lift(Map2DData& data, Map2DGridPosition pos) const { Apply(data, pos, &Map2DData::UnMergeDynamicGridFlag); }

private:
    std::size_t GetGridCount() const;
    void Apply(Map2DData& data, Map2DGridPosition pos, void (Map2DData::*merge)(Map2DGridPosition, std::uint8_t)) const;

    /// As a fraction of the stamp's size.
    Vector2 m_Anchor{0.5F, 0};
    int m_GridWidth = 10;
    int m_GridHeight = 10;
    int m_GridSize = 16;
    float m_PixelsPerUnit = 100;
    ByteBuffer m_GridFlags;
};

} // namespace Trunel
