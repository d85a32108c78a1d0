#pragma once

#include "platform/uikit/elements/Drawable.h"
#include "platform/uikit/package/Definitions.h"

namespace Trunel::UiKit {

class Wrapper;

/// A plain shape, a place for a scene object, or both. Without a shape it takes no touches.
class Graph final : public Drawable {
public:
    /// The shape fills the element, and its line lies inside it.
    void Draw(GraphShape shape, float lineWidth, Color lineColor, Color fillColor);

    /// Makes a new wrapper the graph's content. The former one is destroyed, with its target if that is another.
    Wrapper& Wrap(Engine::SceneObject* target);

private:
    void Build(Geometry& geometry) override;
    void RefreshContent(RefreshContext& context, float alpha) override;
    Element* HitContent(Vector2 global) override;
    std::vector<Vector2> GetOutline(float inset) const;

    GraphShape m_Shape = GraphShape::None;
    float m_LineWidth = 0;
    Color m_LineColor;
    Engine::Handle<Wrapper> m_Content;
};

} // namespace Trunel::UiKit
