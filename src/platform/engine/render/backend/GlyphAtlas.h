#pragma once

#include "platform/engine/render/Font.h"

#include <map>

struct SDL_Surface;

namespace Trunel::Engine {

/// Draws the characters of one typeface into texture pages, each once for each size.
class GlyphAtlas {
public:
    struct Glyph {
        /// From the pen at the top of the line. White space has no page.
        GlyphQuad Quad;
        float Advance = 0;
    };

    /// Throws FormatError for bytes that are not a typeface.
    explicit GlyphAtlas(Bytes file);
    ~GlyphAtlas();

    Glyph GetGlyph(char32_t character, int size);
    float GetLineHeight(int size);

private:
    class Typeface;

    Glyph Draw(char32_t character, int size);
    GlyphQuad Store(const SDL_Surface& picture);
    Vector2Int Allocate(Vector2Int size);

    std::unique_ptr<Typeface> m_Typeface;
    std::map<std::pair<int, char32_t>, Glyph> m_Glyphs;
    std::shared_ptr<Texture2D> m_Page;
    int m_PageCount = 0;
    Vector2Int m_Cursor{0};
    int m_ShelfHeight = 0;
};

} // namespace Trunel::Engine
