/*
 * Draws a text from a layout that is kept between frames and made again when the text, the pixel
 * size, the alignment or the width changes.
 */
#include "platform/engine/canvas/CanvasText.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"

#include <glm/ext/matrix_transform.hpp>

namespace Trunel::Engine {

void CanvasText::SetText(std::string text)
{
    m_Text = std::move(text);
    // The style does not include the text, so Draw would otherwise go on showing the old layout.
    m_LaidOutFor.reset();
}

void CanvasText::Describe(Fields& fields)
{
    CanvasElement::Describe(fields);
    fields("Text", m_Text);
    fields("FontSize", m_FontSize);
    fields("Align", m_Align);
}

void CanvasText::Draw(Painter& painter, Rect area, float scale)
{
    // Set in screen pixels and placed on whole ones, so that it is sharp at any scale.
    const TextStyle style{Math::RoundToInt(m_FontSize * scale), m_Align, area.width};
    if (m_LaidOutFor != style) {
        m_Layout = Font::GetDefault()->Layout(m_Text, style);
        m_LaidOutFor = style;
    }
    // A text 40 high in an area of 100 starts 30 down; a taller one sticks out equally above and
    // below.
    const Vector3 corner(area.x, area.y + (area.height - m_Layout.Size.y) / 2, 0);
    const auto placed = painter.Transform(glm::translate(Matrix4(1), glm::round(corner)));
    painter.DrawText(m_Layout, GetColor());
}

} // namespace Trunel::Engine
