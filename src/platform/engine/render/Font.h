#pragma once

#include "platform/engine/render/Texture2D.h"

namespace Trunel::Engine {

class GlyphAtlas;

enum class TextAlign { Left, Center, Right };

/// Lengths are in pixels.
struct TextStyle {
    int Size = 24;
    TextAlign Align = TextAlign::Left;
    /// The width that lines are wrapped at and aligned in. 0 never wraps, and aligns within the widest line.
    float Width = 0;
    float LineSpacing = 0;
    float LetterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A white picture of one character, ready for Painter::DrawQuad.
struct GlyphQuad {
    std::shared_ptr<Texture2D> Page;
    Rect Area;
    Rect Uv;
    /// Which character of the text this is, counting white space too.
    int Character = 0;
};

/// A text that has been set, from (0, 0) at its top left with y running down. It stays valid without its font.
struct TextLayout {
    /// White space has none.
    std::vector<GlyphQuad> Glyphs;
    /// The widest line, and the height of all lines.
    Vector2 Size{0};
    int LineCount = 0;
};

/// A typeface. Characters are drawn into shared texture pages as they are first needed.
class Font final : public Asset {
public:
    /// Sizes beyond this are taken as this.
    static constexpr int MaxSize = 256;

    /// Reads a TrueType or OpenType file. Throws FormatError for anything else.
    explicit Font(Bytes file);
    ~Font() override;

    /// The app's font, or else the system's. Throws std::system_error when there is neither.
    static std::shared_ptr<Font> GetDefault();
    static void SetDefault(std::shared_ptr<Font> font);

    /// Breaks lines at "\n" and, to keep within the style's width, after spaces and between ideographs.
    TextLayout Layout(std::string_view text, const TextStyle& style);

private:
    std::unique_ptr<GlyphAtlas> m_Atlas;
};

} // namespace Trunel::Engine
