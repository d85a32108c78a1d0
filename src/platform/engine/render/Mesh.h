#pragma once

#include "platform/base/Math.h"
#include "platform/engine/asset/Asset.h"

#include <array>
#include <span>
#include <vector>

namespace Trunel::Engine {

struct Vertex {
    Vector3 Position{0};
    /// (0, 0) is the bottom left of the texture, and (1, 1) its top right.
    Vector2 Uv{0};
    Color Tint;
};

/// The corners of `area`, for QuadTriangles. The corner (area.x, area.y) shows the point (uv.x, uv.y).
std::array<Vertex, 4> MakeQuad(Rect area, Rect uv = {0, 0, 1, 1}, Color color = {});
inline constexpr std::array QuadTriangles{0, 3, 1, 0, 2, 3};

/// Triangles, which show from both sides.
class Mesh final : public Asset {
public:
    const std::vector<Vertex>& GetVertices() const { return m_Vertices; }
    /// Three vertex indices for each triangle.
    const std::vector<int>& GetTriangles() const { return m_Triangles; }

    /// Throws std::invalid_argument, with nothing changed, unless the indices make whole triangles of these vertices.
    void SetGeometry(std::span<const Vertex> vertices, std::span<const int> triangles);
    /// Gives every vertex this colour.
    void SetColor(Color color);
    void Clear();

private:
    void Dispose() override { Clear(); }

    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Triangles;
};

} // namespace Trunel::Engine
