/*
 * Lays the text out on the first draw and keeps the result until SetText or SetFontSize drops it.
 * The colour is given at drawing time, so changing it needs no new layout.
 */
#include "platform/engine/effects/TextLabel.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"

#include <glm/ext/matrix_transform.hpp>

namespace Trunel::Engine {

void TextLabel::SetText(std::string text)
{
    m_Text = std::move(text);
    m_Layout.reset();
}

void TextLabel::SetFontSize(int size)
{
    m_FontSize = size;
    m_Layout.reset();
}

void TextLabel::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("Text", m_Text);
    fields("Color", m_Color);
    fields("FontSize", m_FontSize);
    fields("PixelsPerUnit", m_PixelsPerUnit);
}

void TextLabel::Draw(Painter& painter)
{
    if (!m_Layout)
        m_Layout = Font::GetDefault()->Layout(m_Text, {.Size = m_FontSize, .Align = TextAlign::Center});
    // Turns layout pixels into units and flips y: at 100 pixels per unit, 250 pixels become 2.5
    // units.
    const Matrix4 pixelsToUnits = glm::scale(Matrix4(1), Vector3(1, -1, 1) / m_PixelsPerUnit);
    // The shift applies before the scale, so half the size is given in pixels.
    const auto centred = painter.Transform(glm::translate(pixelsToUnits, Vector3(-m_Layout->Size / 2.0F, 0)));
    painter.DrawText(*m_Layout, m_Color);
}

} // namespace Trunel::Engine
