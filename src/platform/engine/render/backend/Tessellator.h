#pragma once

#include "platform/engine/render/backend/DrawList.h"

namespace Trunel::Engine {

/// A vertex after the projection, and before the division by w.
struct ClipVertex {
    Vector4 Position;
    Vector4 Tint;
    Vector2 Uv;
};

/// Does by cutting triangles what flat 2D drawing cannot: clipping, textures that repeat, and perspective. Since
/// none of that is left as state, none of it ends a batch. Triangles that share an edge have it cut at the very same
/// points, so no seam opens between them.
class Tessellator {
public:
    explicit Tessellator(DrawList& list);

    void PushClip(const Matrix4& localToClip, Rect area);
    void PopClip();

    void Add(const DrawState& state, std::span<const ClipVertex> vertices, std::span<const int> triangles);

private:
    using Polygon = std::vector<ClipVertex>;

    bool FindCuttingPlanes(std::span<const ClipVertex> vertices);
    void AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c);
    /// Cuts at the whole texture coordinates of `axis` and of the axes after it.
    void AddTiles(const Polygon& polygon, int axis);
    void Subdivide(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int depth);
    float MeasureDistortion(const ClipVertex& a, const ClipVertex& b) const;
    ScreenVertex ToScreen(const ClipVertex& vertex) const;

    DrawList& m_List;
    /// A point is kept when its dot product with each of these is not negative.
    std::vector<Vector4> m_Planes;

    DrawState m_State;
    std::vector<Vector4> m_CuttingPlanes;
    Polygon m_Polygon;
    Polygon m_Kept;
    Polygon m_CutOff;
    Vector2 m_Tile{0};
};

} // namespace Trunel::Engine
