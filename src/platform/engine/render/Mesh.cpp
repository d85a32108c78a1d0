/*
 * Builds quads and holds a mesh's triangles, which are checked before they replace the old ones.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Trunel::Engine {

std::array<Vertex, 4> MakeQuad(Rect area, Rect uv, Color color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{
            {area.x + x * area.width, area.y + y * area.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, color};
    };
    // QuadTriangles depends on this order: for positive sizes top right, top left, bottom right,
    // bottom left. Its two triangles share the diagonal from 0 to 3.
    return {corner(1, 1), corner(0, 1), corner(1, 0), corner(0, 0)};
}

void Mesh::SetGeometry(std::span<const Vertex> vertices, std::span<const int> triangles)
{
    // Four vertices allow the indices 0 to 3. Two empty spans pass as well and leave the mesh
    // empty.
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex))
        throw std::invalid_argument("The indices do not make triangles of the mesh's vertices.");
    m_Vertices.assign(vertices.begin(), vertices.end());
    m_Triangles.assign(triangles.begin(), triangles.end());
}

void Mesh::SetColor(Color color)
{
    for (Vertex& vertex : m_Vertices)
        vertex.Tint = color;
}

void Mesh::Clear()
{
    m_Vertices.clear();
    m_Triangles.clear();
}

} // namespace Trunel::Engine
