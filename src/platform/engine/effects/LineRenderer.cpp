/*
 * Draws the line as one quad per segment, turned towards the viewer. Neighbouring quads share the
 * two edge points that MiterAt finds, so the ribbon has no gaps at its corners.
 */
#include "platform/engine/effects/LineRenderer.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::Engine {
namespace {

/// From a point of the line to its edge, in half widths: as far from both segments, but never a long spike.
Vector3 MiterAt(std::span<const Vector3> points, std::size_t index, Vector3 viewDirection)
{
    const auto sideOf = [&](Vector3 segment) { return Math::NormalizeOrZero(glm::cross(viewDirection, segment)); };
    const Vector3 before = index > 0 ? sideOf(points[index] - points[index - 1]) : Vector3(0);
    const Vector3 after = index + 1 < points.size() ? sideOf(points[index + 1] - points[index]) : Vector3(0);
    const Vector3 between = Math::NormalizeOrZero(before + after);
    // No direction is left when the line folds straight back or the point has no distinct
    // neighbour.
    if (between == Vector3(0))
        return before;
    // At a right angle both dots are about 0.71, so the edge lies 1.41 half widths out; the floor
    // of 0.5 caps it at 2. At an end the missing side gives 0 and the other gives 1.
    return between / std::max({glm::dot(between, before), glm::dot(between, after), 0.5F});
}

} // namespace

void LineRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("Positions", m_Positions);
    fields("Width", m_Width);
    fields("Color", m_Color);
    fields("UseWorldSpace", m_UseWorldSpace);
}

void LineRenderer::Draw(Painter& painter)
{
    const Vector3 viewDirection = painter.GetViewAxes().Forward;
    const Paint paint{.Look = GetMaterial().get()};
    std::array<Vertex, 4> segment;
    for (std::size_t i = 0; i < m_Positions.size(); ++i) {
        const Vector3 side = MiterAt(m_Positions, i, viewDirection) * (m_Width / 2);
        const float along = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(m_Positions.size() - 1);
        // The right-hand side is built before the assignment, so segment[0] and segment[2] there
        // are still the previous point's edges. The first point only fills them.
        segment = {Vertex{m_Positions[i] + side, {along, 1}, m_Color}, segment[0],
                   Vertex{m_Positions[i] - side, {along, 0}, m_Color}, segment[2]};
        if (i > 0)
            painter.Draw(paint, segment, QuadTriangles);
    }
}

} // namespace Trunel::Engine
