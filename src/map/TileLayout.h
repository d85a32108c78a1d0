#pragma once

#include "platform/base/Math.h"

#include <algorithm>

namespace Trunel {

/// The position of nothing.
constexpr Vector2Int InvalidTilePos{-1, -1};

/// Numbers a block of equal tiles, be they cells, floor slices or culling areas: row by row from the bottom left.
struct TileLayout {
    int Width = 0;
    int Height = 0;

    int GetCount() const { return Width * Height; }
    bool Contains(Vector2Int pos) const { return pos.x >= 0 && pos.x < Width && pos.y >= 0 && pos.y < Height; }
    bool Contains(int idx) const { return idx >= 0 && idx < GetCount(); }

    /// -1 outside.
    int GetIdx(Vector2Int pos) const { return Contains(pos) ? pos.x + pos.y * Width : -1; }
    Vector2Int GetPos(int idx) const { return Contains(idx) ? Vector2Int(idx % Width, idx / Width) : InvalidTilePos; }

    /// The tile nearest to a point that lies `offset` from the block's left-bottom corner.
    Vector2Int GetNearest(Vector2 offset, Vector2 tileSize) const
    {
        if (GetCount() == 0)
            return InvalidTilePos;
        return {std::clamp(Math::FloorToInt(offset.x / tileSize.x), 0, Width - 1),
                std::clamp(Math::FloorToInt(offset.y / tileSize.y), 0, Height - 1)};
    }

    bool operator==(const TileLayout&) const = default;
};

/// The tiles of a layout between two corner tiles, both included.
struct TileRange {
    Vector2Int LeftBottom = InvalidTilePos;
    Vector2Int RightTop = InvalidTilePos;
    TileLayout Layout;

    bool IsEmpty() const { return !Layout.Contains(LeftBottom) || !Layout.Contains(RightTop); }
    int GetStartIdx() const { return Layout.GetIdx(LeftBottom); }
    int GetEndIdx() const { return Layout.GetIdx(RightTop); }

    bool Contains(int idx) const
    {
        const Vector2Int pos = Layout.GetPos(idx);
        return !IsEmpty() && pos.x >= LeftBottom.x && pos.x <= RightTop.x && pos.y >= LeftBottom.y &&
               pos.y <= RightTop.y;
    }

    /// Calls `visit(idx)` in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        if (IsEmpty())
            return;
        for (int y = LeftBottom.y; y <= RightTop.y; ++y) {
            for (int x = LeftBottom.x; x <= RightTop.x; ++x)
                visit(x + y * Layout.Width);
        }
    }

    bool operator==(const TileRange&) const = default;
};

} // namespace Trunel
