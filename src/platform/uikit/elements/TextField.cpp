/*
 * Lays a text out in the default font and adds a quad for each glyph, first for the outline and
 * then for the text itself. The text is looked up by its translation name whenever it is needed,
 * so a new language calls only for a new measurement and new geometry, which OnTextChanged sees
 * to. It sets the size through Drawable, because SetSize here ends the sizing by text.
 */
#include "platform/uikit/elements/TextField.h"

#include "platform/uikit/Translation.h"
#include "platform/uikit/stage/Stage.h"

namespace Trunel::UiKit {

const std::string& TextField::GetText() const
{
    const std::string* translated = m_TranslationName.empty() ? nullptr : Translation::Find(m_TranslationName);
    return translated ? *translated : m_Text;
}

void TextField::SetTranslatedText(std::string name, std::string builtIn)
{
    m_TranslationName = std::move(name);
    m_Text = std::move(builtIn);
    OnTextChanged();
}

void TextField::SetFontSize(int size)
{
    m_FontSize = std::clamp(size, 1, Engine::Font::MaxSize);
    OnTextChanged();
}

void TextField::SetSize(Vector2 size)
{
    m_IsSizedByText = false;
    Drawable::SetSize(size);
}

void TextField::Build(Geometry& geometry)
{
    if (GetText().empty())
        return;
    // Set at the size it has on the screen, so that content scaling does not blur it.
    const int pixelSize = std::clamp(Math::RoundToInt(m_FontSize * m_PixelScale), 1, Engine::Font::MaxSize);
    // Turns laid-out pixels back into units of the element: font size 32 at a pixel scale of 1.5
    // is set at 48, which gives 2/3. Dividing by the size really used keeps the text as large as
    // asked even when that size was rounded or clamped.
    const float scale = static_cast<float>(m_FontSize) / static_cast<float>(pixelSize);
    const Rect area = GetLocalRect();
    // A text that sizes its element is not held to that width, which was measured at another pixel
    // size and could fall slightly short here.
    const float wrapWidth = m_IsSizedByText ? 0 : area.width / scale;
    const Engine::TextLayout layout = Stage::Get().GetDefaultFont().Layout(GetText(), {pixelSize, m_Align, wrapWidth});
    // Rounded down to a whole pixel. An area 200 pixels high with a text of 151 leaves 24 above
    // it, not 24.5. A text taller than its area starts at the top.
    const float pixelsAbove = std::floor(std::max(0.0F, area.height / scale - layout.Size.y) / 2);
    const Vector2 origin(area.x, area.y + pixelsAbove * scale);

    constexpr int StrokeCopies = 8;
    // The outline is eight copies of the text, 45 degrees apart and the stroke width away. They
    // come before the text so that it covers their middle.
    for (int i = 0; m_StrokeWidth > 0 && i < StrokeCopies; ++i) {
        const float angle = static_cast<float>(i) * 360 / StrokeCopies * Math::DegreesToRadians;
        AddGlyphs(geometry, layout, origin + Vector2(std::cos(angle), std::sin(angle)) * m_StrokeWidth, scale,
                  m_StrokeColor);
    }
    AddGlyphs(geometry, layout, origin, scale, GetColor());
}

void TextField::RefreshContent(RefreshContext& context, float alpha)
{
    if (m_TranslationRevision != Translation::GetRevision())
        OnTextChanged();
    Change(m_PixelScale, context.PixelScale);
    Drawable::RefreshContent(context, alpha);
}

void TextField::OnTextChanged()
{
    m_TranslationRevision = Translation::GetRevision();
    Invalidate();
    if (m_IsSizedByText)
        Drawable::SetSize(Stage::Get().GetDefaultFont().Layout(GetText(), {m_FontSize}).Size);
}

void TextField::AddGlyphs(Geometry& geometry, const Engine::TextLayout& layout, Vector2 origin, float scale,
                          Color color) const
{
    for (const Engine::GlyphQuad& glyph : layout.Glyphs) {
        // Stopping here relies on the glyphs being in the order of their characters. A limit of 0
        // draws nothing, and no limit draws them all.
        if (m_CharacterLimit && glyph.Character >= *m_CharacterLimit)
            break;
        Geometry::Corners corners = Geometry::CornersOf(glyph.Area);
        for (Vector2& corner : corners)
            corner = origin + corner * scale;
        geometry.AddQuad(glyph.Page, corners, Geometry::CornersOf(glyph.Uv), color);
    }
}

} // namespace Trunel::UiKit
