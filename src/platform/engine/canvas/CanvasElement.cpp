/*
 * Finds where an element lies on the screen by scaling the rectangle of its RectTransform by its
 * canvas's factor.
 */
#include "platform/engine/canvas/CanvasElement.h"

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/scene/Fields.h"

#include <fmt/format.h>

namespace Trunel::Engine {

RectTransform& CanvasElement::GetRectTransform() const
{
    if (auto* placed = dynamic_cast<RectTransform*>(&GetTransform()))
        return *placed;
    throw std::logic_error(fmt::format("The {} of \"{}\" needs a RectTransform.", GetType().GetName(), GetName()));
}

Rect CanvasElement::GetScreenRect() const
{
    const Canvas* canvas = Canvas::Of(GetSceneObject());
    // Without a canvas the scale of 0 empties the rectangle, but a plain transform still makes
    // GetRectTransform throw.
    const float scale = canvas ? canvas->GetScaleFactor() : 0;
    const Rect rect = GetRectTransform().GetRect();
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

void CanvasElement::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Color", m_Color);
}

} // namespace Trunel::Engine
