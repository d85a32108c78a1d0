/*
 * Draws the element's area as one quad, tinted with its colour, and skips an area without width or
 * height.
 */
#include "platform/engine/canvas/CanvasImage.h"

#include "platform/engine/render/Painter.h"

namespace Trunel::Engine {

void CanvasImage::Describe(Fields& fields)
{
    CanvasElement::Describe(fields);
    Sprite::DescribeField(fields, "Sprite", m_Sprite);
}

void CanvasImage::Draw(Painter& painter, Rect area, float)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    // Starts at the bottom edge and runs upwards: y 570 with height 50 becomes y 620 with height
    // -50.
    const Rect fromBottom{area.x, area.y + area.height, area.width, -area.height};
    if (m_Sprite)
        painter.DrawQuad({m_Sprite->GetTexture().get()}, fromBottom, m_Sprite->GetUvRect(), GetColor());
    else
        painter.DrawQuad({}, fromBottom, Painter::Whole, GetColor());
}

} // namespace Trunel::Engine
