/*
 * Turns triangles in clip space into flat screen triangles for a DrawList. Add drops a mesh that
 * lies wholly outside one plane, then sends each triangle through AddTriangle, which cuts it by
 * the clip planes, AddTiles, which slices it at whole texture coordinates along u and then v, and
 * Subdivide, which halves it until its distortion is small or the depth limit is met. Cuts are
 * made before ToScreen divides by w, while position, tint and texture coordinates are still
 * linear. The stages share the draw state and the current tile through members.
 */
#include "platform/engine/render/backend/Tessellator.h"

#include <glm/matrix.hpp>

#include <array>
#include <tuple>

namespace Trunel::Engine {
namespace {

// How far, in pixels, a texture may be off for being mapped without perspective.
constexpr float MaxDistortion = 0.5F;
constexpr int MaxSubdivisions = 14;
// Along each axis of one triangle. Beyond it the last tile is stretched.
constexpr int MaxTiles = 256;

ClipVertex MixVertices(const ClipVertex& a, const ClipVertex& b, float t)
{
    return {glm::mix(a.Position, b.Position, t), glm::mix(a.Tint, b.Tint, t), glm::mix(a.Uv, b.Uv, t)};
}

bool IsFiniteVertex(const ClipVertex& vertex)
{
    const Vector4& p = vertex.Position;
    // One infinite or NaN term makes the whole sum infinite or NaN, so a single test covers all
    // six.
    return std::isfinite(p.x + p.y + p.z + p.w + vertex.Uv.x + vertex.Uv.y);
}

/// Unlike std::clamp, turns NaN into 0.
float ClampToUnit(float value)
{
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// Cuts a convex polygon along the line where `distance` is 0.
template <class Distance>
void SplitPolygon(const std::vector<ClipVertex>& polygon, Distance distance, std::vector<ClipVertex>& positive,
                  std::vector<ClipVertex>& negative)
{
    positive.clear();
    negative.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& from = polygon[i];
        const ClipVertex& to = polygon[(i + 1) % polygon.size()];
        const float here = distance(from);
        const float there = distance(to);
        // A vertex on the line goes to both sides and needs no crossing point. With distances 3
        // and -1 an edge is cut at 3 / (3 + 1) = 0.75 of its way.
        if (here >= 0)
            positive.push_back(from);
        if (here <= 0)
            negative.push_back(from);
        if ((here > 0 && there < 0) || (here < 0 && there > 0)) {
            // Always from the positive end: the neighbour walks this edge the other way, and must get the same point.
            positive.push_back(here > 0 ? MixVertices(from, to, here / (here - there))
                                        : MixVertices(to, from, there / (there - here)));
            negative.push_back(positive.back());
        }
    }
}

} // namespace

// The first six planes keep x, y and z between -w and w. Together they also imply w >= 0, which
// the later divisions by w rely on.
Tessellator::Tessellator(DrawList& list)
    : m_List(list), m_Planes{{0, 0, 1, 1}, {0, 0, -1, 1}, {1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}}
{
}

void Tessellator::PushClip(const Matrix4& localToClip, Rect area)
{
    // The rows of the inverse give the local x, y and 1 of whatever is seen at a point, whatever its depth.
    const auto flatten = [&](int column) {
        // The third column is left out because the area lies at local z = 0.
        return glm::dvec3(localToClip[column].x, localToClip[column].y, localToClip[column].w);
    };
    const glm::dmat3 rows = glm::transpose(glm::inverse(glm::dmat3(flatten(0), flatten(1), flatten(3))));
    const auto addPlane = [&](glm::dvec3 line) { m_Planes.emplace_back(line.x, line.y, 0, line.z); };
    // The third row stands in for the 1: an area with x 10 and width 5 gives x - 10 >= 0 here and
    // 15 - x >= 0 below.
    addPlane(rows[0] - double{area.x} * rows[2]);
    addPlane(rows[1] - double{area.y} * rows[2]);
    addPlane(double{area.x + area.width} * rows[2] - rows[0]);
    addPlane(double{area.y + area.height} * rows[2] - rows[1]);
}

void Tessellator::PopClip()
{
    // Takes off the four planes of the latest PushClip, so the calls must come in pairs.
    m_Planes.resize(m_Planes.size() - 4);
}

void Tessellator::Add(const DrawState& state, std::span<const ClipVertex> vertices, std::span<const int> triangles)
{
    if ((state.Map && state.Map->GetImage().IsEmpty()) || !FindCuttingPlanes(vertices))
        return;
    m_State = state;
    const auto isUsable = [&](int index) {
        return index >= 0 && index < std::ssize(vertices) && IsFiniteVertex(vertices[index]);
    };
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        if (std::ranges::all_of(triangles.first(3), isUsable))
            AddTriangle(vertices[triangles[0]], vertices[triangles[1]], vertices[triangles[2]]);
    }
}

bool Tessellator::FindCuttingPlanes(std::span<const ClipVertex> vertices)
{
    m_CuttingPlanes.clear();
    for (const Vector4& plane : m_Planes) {
        const auto inside = std::ranges::count_if(
            vertices, [&](const ClipVertex& vertex) { return glm::dot(plane, vertex.Position) >= 0; });
        if (inside == 0)
            return false;
        if (inside < std::ssize(vertices))
            m_CuttingPlanes.push_back(plane);
    }
    return true;
}

void Tessellator::AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c)
{
    m_Polygon = {a, b, c};
    for (const Vector4& plane : m_CuttingPlanes) {
        const auto distance = [&](const ClipVertex& vertex) { return glm::dot(plane, vertex.Position); };
        SplitPolygon(m_Polygon, distance, m_Kept, m_CutOff);
        std::swap(m_Polygon, m_Kept);
    }
    AddTiles(m_Polygon, 0);
}

void Tessellator::AddTiles(const Polygon& polygon, int axis)
{
    if (polygon.size() < 3)
        return;
    if (!m_State.Map || axis == 2) {
        // Cutting a convex polygon leaves it convex, so a fan from its first vertex covers it.
        for (std::size_t i = 2; i < polygon.size(); ++i)
            Subdivide(polygon[0], polygon[i - 1], polygon[i], 0);
        return;
    }

    // A clamped texture has one tile, with its edge pixels drawn out on either side.
    const bool repeats = m_State.Map->GetWrapMode() == WrapMode::Repeat;
    const float limit = repeats ? 1e6F : 1;
    const auto [low, high] =
        std::ranges::minmax(polygon, {}, [&](const ClipVertex& vertex) { return vertex.Uv[axis]; });
    // Repeating, coordinates from 0 to 2.5 give first 0 and last 2: the loop cuts off tiles 0 and
    // 1, and the rest is tile 2. Clamped, -0.5 to 1.5 gives three strips: below 0, from 0 to 1,
    // and above 1.
    const int first = Math::FloorToInt(std::clamp(low.Uv[axis], -limit, limit));
    const int last = std::min(Math::CeilToInt(std::clamp(high.Uv[axis] - 1, -limit, limit)), first + MaxTiles);

    const Polygon* rest = &polygon;
    std::array<Polygon, 2> remainders;
    Polygon strip;
    for (int tile = first; tile < last; ++tile) {
        const auto distance = [&](const ClipVertex& vertex) { return static_cast<float>(tile + 1) - vertex.Uv[axis]; };
        // SplitPolygon clears its outputs before it reads, so the remainder goes to the buffer
        // that `rest` does not point to.
        SplitPolygon(*rest, distance, strip, remainders[tile & 1]);
        rest = &remainders[tile & 1];
        m_Tile[axis] = repeats ? static_cast<float>(tile) : 0;
        AddTiles(strip, axis + 1);
    }
    m_Tile[axis] = repeats ? static_cast<float>(std::max(first, last)) : 0;
    AddTiles(*rest, axis + 1);
}

void Tessellator::Subdivide(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int depth)
{
    // Whether an edge is halved depends on that edge alone, so the triangles on both sides of it agree.
    const float ab = MeasureDistortion(a, b);
    const float bc = MeasureDistortion(b, c);
    const float ca = MeasureDistortion(c, a);
    const float worst = std::max({ab, bc, ca});
    if (!(worst > MaxDistortion) || depth == MaxSubdivisions) {
        m_List.Add(m_State, ToScreen(a), ToScreen(b), ToScreen(c));
        return;
    }
    // Each choice rotates the corners without swapping two, so both halves keep the winding of the
    // triangle.
    const auto [from, to, opposite] = worst == ab   ? std::tie(a, b, c)
                                      : worst == bc ? std::tie(b, c, a)
                                                    : std::tie(c, a, b);
    const ClipVertex middle = MixVertices(from, to, 0.5F);
    Subdivide(from, middle, opposite, depth + 1);
    Subdivide(middle, to, opposite, depth + 1);
}

float Tessellator::MeasureDistortion(const ClipVertex& a, const ClipVertex& b) const
{
    const Vector4& from = a.Position;
    const Vector4& to = b.Position;
    if (from.w == to.w)
        return 0;
    const Vector2 edge = (Vector2(to) / to.w - Vector2(from) / from.w) * Vector2(m_List.GetSize()) / 2.0F;
    // The edge's middle in clip space lies to.w / (from.w + to.w) of the way along it on screen;
    // this is its distance from the middle there. An edge of 100 pixels with w of 1 and 3 gives
    // 100 * 2 / 8 = 25: the point falls at 75, not 50.
    return glm::length(edge) * std::abs(to.w - from.w) / (2 * (to.w + from.w));
}

ScreenVertex Tessellator::ToScreen(const ClipVertex& vertex) const
{
    const Vector4& p = vertex.Position;
    // Clip y points up and screen y down, hence the minus.
    const Vector2 fraction(ClampToUnit(0.5F + 0.5F * p.x / p.w), ClampToUnit(0.5F - 0.5F * p.y / p.w));
    return {fraction * Vector2(m_List.GetSize()),
            Pixel::From({vertex.Tint.r, vertex.Tint.g, vertex.Tint.b, vertex.Tint.a}),
            {ClampToUnit(vertex.Uv.x - m_Tile.x), ClampToUnit(vertex.Uv.y - m_Tile.y)}};
}

} // namespace Trunel::Engine
