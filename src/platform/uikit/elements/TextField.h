#pragma once

#include "platform/engine/render/Font.h"
#include "platform/uikit/elements/Drawable.h"

#include <optional>

namespace Trunel::UiKit {

/// A text in the default font, wrapped at the element's width and centred in its height. Until it is given a size,
/// the element takes that of its text.
class TextField final : public Drawable {
public:
    const std::string& GetText() const;
    /// From now on the text does not follow the language.
    void SetText(std::string text) { SetTranslatedText({}, std::move(text)); }
    /// Shows the translation of that name, and `builtIn` in the languages that have none.
    void SetTranslatedText(std::string name, std::string builtIn);

    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    void SetAlign(Engine::TextAlign align) { Change(m_Align, align); }

    /// The outline.
    Color GetStrokeColor() const { return m_StrokeColor; }
    void SetStrokeColor(Color color) { Change(m_StrokeColor, color); }
    float GetStrokeWidth() const { return m_StrokeWidth; }
    void SetStrokeWidth(float width) { Change(m_StrokeWidth, width); }

    /// Draws only the first so many characters, where they would stand in the whole text.
    void SetCharacterLimit(std::optional<int> count) { Change(m_CharacterLimit, count); }

    void SetSize(Vector2 size) override;

private:
    void Build(Geometry& geometry) override;
    void RefreshContent(RefreshContext& context, float alpha) override;
    void OnTextChanged();
    void AddGlyphs(Geometry& geometry, const Engine::TextLayout& layout, Vector2 origin, float scale,
                   Color color) const;

    std::string m_Text;
    std::string m_TranslationName;
    int m_TranslationRevision = 0;
    int m_FontSize = 32;
    Engine::TextAlign m_Align = Engine::TextAlign::Left;
    Color m_StrokeColor{0, 0, 0, 1};
    float m_StrokeWidth = 0;
    std::optional<int> m_CharacterLimit;
    float m_PixelScale = 1;
    bool m_IsSizedByText = true;
};

} // namespace Trunel::UiKit
