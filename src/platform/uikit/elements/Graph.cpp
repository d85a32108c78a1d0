/*
 * Draws a plain shape as polygons and can host a scene object through a wrapper. Draw stores the
 * shape and invalidates it, and Build later makes the geometry from two outlines, one at the
 * element's edge and one inset by the line width. The wrapper is a child object that is refreshed
 * after the graph's own content.
 */
#include "platform/uikit/elements/Graph.h"

#include "platform/base/ScopeExit.h"
#include "platform/uikit/elements/Wrapper.h"

namespace Trunel::UiKit {

void Graph::Draw(GraphShape shape, float lineWidth, Color lineColor, Color fillColor)
{
    m_Shape = shape;
    // A negative width counts as no line, since as an inset it would push the inner outline out
    // beyond the element.
    m_LineWidth = std::max(0.0F, lineWidth);
    m_LineColor = lineColor;
    SetColor(fillColor);
    Invalidate();
}

Wrapper& Graph::Wrap(Engine::SceneObject* target)
{
    auto& wrapper = Engine::SceneObject::Create("Wrapper", &GetTransform()).AddComponent<Wrapper>();
    const Engine::Handle<Wrapper> former = std::exchange(m_Content, wrapper);
    // Runs last, after SetTarget has moved the target over, so wrapping the same object again does
    // not destroy it along with the former wrapper.
    const ScopeExit destroyFormer([former] { Engine::DestroyImmediate(former ? &former->GetSceneObject() : nullptr); });
    wrapper.SetTarget(target);
    return wrapper;
}

void Graph::Build(Geometry& geometry)
{
    if (m_Shape == GraphShape::None)
        return;
    const std::vector<Vector2> outer = GetOutline(0);
    const std::vector<Vector2> inner = GetOutline(m_LineWidth);
    geometry.AddPolygon(inner, GetColor());
    // One quad for each side, with the modulo joining the last point to the first. Both outlines
    // must have as many points, in the same order.
    for (std::size_t i = 0; m_LineWidth > 0 && i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        geometry.AddPolygon(std::array{outer[i], outer[next], inner[next], inner[i]}, m_LineColor);
    }
}

void Graph::RefreshContent(RefreshContext& context, float alpha)
{
    Drawable::RefreshContent(context, alpha);
    if (m_Content)
        m_Content->Refresh(context, alpha, GetSortingLayerID());
}

Element* Graph::HitContent(Vector2 global)
{
    return m_Shape != GraphShape::None ? Drawable::HitContent(global) : nullptr;
}

std::vector<Vector2> Graph::GetOutline(float inset) const
{
    const Rect area = GetLocalRect();
    const Vector2 center = Vector2(area.x, area.y) + GetSize() / 2.0F;
    // An inset beyond half the size collapses the outline instead of turning it inside out: a size
    // of 20 by 10 with an inset of 8 gives a reach of 2 and 0.
    const Vector2 reach = glm::max(GetSize() / 2.0F - inset, Vector2(0));
    if (m_Shape == GraphShape::Rectangle) {
        const auto corners = Geometry::CornersOf({center.x - reach.x, center.y - reach.y, 2 * reach.x, 2 * reach.y});
        return {corners.begin(), corners.end()};
    }

    constexpr int Sides = 48;
    std::vector<Vector2> points;
    for (int i = 0; i < Sides; ++i) {
        const float angle = static_cast<float>(i) * 360 / Sides * Math::DegreesToRadians;
        points.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * reach);
    }
    return points;
}

} // namespace Trunel::UiKit
