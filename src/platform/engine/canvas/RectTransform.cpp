/*
 * Works out rectangles from the canvas downwards: GetRect asks RectOf for the parent's rectangle,
 * which in turn calls GetRect on a parent that is a RectTransform, up to the canvas or the root.
 */
#include "platform/engine/canvas/RectTransform.h"

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {
namespace {

/// A plain transform passes on the rectangle of its parent.
Rect RectOf(const Transform* transform)
{
    // With no canvas above, the parent is empty and the anchors add nothing; the offsets alone
    // make the rectangle.
    if (!transform)
        return {};
    if (const auto* canvas = transform->GetSceneObject().GetComponent<Canvas>())
        return {0, 0, canvas->GetSize().x, canvas->GetSize().y};
    const auto* placed = dynamic_cast<const RectTransform*>(transform);
    return placed ? placed->GetRect() : RectOf(transform->GetParent());
}

} // namespace

Rect RectTransform::GetRect() const
{
    if (GetSceneObject().GetComponent<Canvas>())
        return RectOf(this);
    const Rect parent = RectOf(GetParent());
    const Vector2 origin(parent.x, parent.y);
    const Vector2 size(parent.width, parent.height);
    // In a parent 1280 wide at 0, anchors 0.5 and 1 with offsets 10 and -10 span 650 to 1270.
    const Vector2 low = origin + size * m_AnchorMin + m_OffsetMin;
    const Vector2 high = origin + size * m_AnchorMax + m_OffsetMax;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::Describe(Fields& fields)
{
    Transform::Describe(fields);
    fields("AnchorMin", m_AnchorMin);
    fields("AnchorMax", m_AnchorMax);
    fields("OffsetMin", m_OffsetMin);
    fields("OffsetMax", m_OffsetMax);
}

} // namespace Trunel::Engine
