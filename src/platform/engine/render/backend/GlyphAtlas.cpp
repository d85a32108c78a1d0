/*
 * Turns characters into white pictures with their coverage in alpha, packed into shared texture
 * pages. GetGlyph answers from a map and calls Draw only for a new pair of size and character.
 * Draw renders through the typeface, and Store trims the picture and copies it to the place that
 * Allocate finds on the current page.
 */
#include "platform/engine/render/backend/GlyphAtlas.h"

#include "platform/base/FormatError.h"
#include "platform/engine/render/backend/Sdl.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

constexpr int GlyphPageSize = 512;
constexpr int MaxGlyphPages = 16;
// Keeps filtering from picking up the neighbour.
constexpr int GlyphPadding = 1;

std::uint8_t CoverageAt(const SDL_Surface& picture, int x, int y)
{
    // The pitch counts bytes, so the row is found in bytes before it is read as 32-bit pixels,
    // whose top byte is alpha.
    const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + std::ptrdiff_t{y} * picture.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

SDL_Rect FindInk(const SDL_Surface& picture)
{
    // Starting with the bounds crossed makes a blank picture end with a size of zero or less,
    // which Store takes as nothing to draw.
    Vector2Int low(picture.w, picture.h);
    Vector2Int high(0);
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            if (CoverageAt(picture, x, y) != 0) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
        }
    }
    // At most 510 pixels a side, so that even the largest glyph fits an empty page with its
    // padding. Anything beyond is cut off.
    const Vector2Int size = glm::min(high - low, GlyphPageSize - 2 * GlyphPadding);
    return {low.x, low.y, size.x, size.y};
}

} // namespace

class GlyphAtlas::Typeface {
public:
    explicit Typeface(Bytes file) : m_File(std::move(file))
    {
        if (TTF_Init() != 0)
            Sdl::ThrowLastError();
        // The 1 makes the library close the stream, hence the release.
        m_Font = TTF_OpenFontRW(Sdl::OpenForReading(m_File).release(), 1, m_Size);
        if (!m_Font) {
            // The destructor does not run when a constructor throws, so the TTF_Init above is
            // balanced by hand.
            TTF_Quit();
            throw FormatError(fmt::format("The font does not open: {}", SDL_GetError()));
        }
    }
    ~Typeface()
    {
        TTF_CloseFont(m_Font);
        TTF_Quit();
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    TTF_Font* AtSize(int size)
    {
        // Setting a size makes the library drop its own cached glyphs, so it is done only on a
        // change.
        if (std::exchange(m_Size, size) != size)
            TTF_SetFontSize(m_Font, size);
        return m_Font;
    }

private:
    Bytes m_File;
    int m_Size = 1;
    TTF_Font* m_Font = nullptr;
};

GlyphAtlas::GlyphAtlas(Bytes file) : m_Typeface(std::make_unique<Typeface>(std::move(file))) {}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Glyph GlyphAtlas::GetGlyph(char32_t character, int size)
{
    if (const auto found = m_Glyphs.find({size, character}); found != m_Glyphs.end())
        return found->second;
    // The right side runs first, and must: Allocate may clear the map during Draw, which would
    // leave a reference to a new entry dangling.
    return m_Glyphs[{size, character}] = Draw(character, size);
}

float GlyphAtlas::GetLineHeight(int size)
{
    return static_cast<float>(TTF_FontHeight(m_Typeface->AtSize(size)));
}

GlyphAtlas::Glyph GlyphAtlas::Draw(char32_t character, int size)
{
    TTF_Font* font = m_Typeface->AtSize(size);
    int left = 0;
    int top = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, &advance);

    Glyph glyph{.Advance = static_cast<float>(advance)};
    const Sdl::Owned<SDL_Surface> picture(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (picture) {
        glyph.Quad = Store(*picture);
        // The picture starts at the pen and the top of the line, unless the character reaches beyond them.
        glyph.Quad.Area.x += static_cast<float>(std::min(left, 0));
        // With an ascent of 20 and a top of 23, the quad moves up by 3. With a top of 15 it stays,
        // as the picture already holds the gap.
        glyph.Quad.Area.y += static_cast<float>(std::min(TTF_FontAscent(font) - top, 0));
    }
    return glyph;
}

GlyphQuad GlyphAtlas::Store(const SDL_Surface& picture)
{
    const SDL_Rect ink = FindInk(picture);
    if (ink.w <= 0)
        return {};
    // Comes before the page is touched, because it may start a new one.
    const Vector2Int place = Allocate({ink.w, ink.h});
    Image& page = m_Page->EditImage();
    for (int y = 0; y < ink.h; ++y) {
        // Only alpha is written, as the page starts out white and transparent.
        for (int x = 0; x < ink.w; ++x)
            page.At(place.x + x, place.y + y).a = CoverageAt(picture, ink.x + x, ink.y + y);
    }
    const Vector4 area(ink.x, ink.y, ink.w, ink.h);
    const Vector4 uv = Vector4(place.x, place.y, ink.w, ink.h) / float{GlyphPageSize};
    return {m_Page, {area.x, area.y, area.z, area.w}, {uv.x, uv.y, uv.z, uv.w}};
}

// Fills a page in shelves from left to right. From (1, 1), a glyph of 20 by 30 takes 21 by 31, so
// the next goes to (22, 1), and the next shelf starts at row 32 if nothing taller joins.
Vector2Int GlyphAtlas::Allocate(Vector2Int size)
{
    const Vector2Int padded = size + GlyphPadding;
    if (m_Cursor.x + padded.x > GlyphPageSize)
        m_Cursor = {GlyphPadding, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    if (!m_Page || m_Cursor.y + padded.y > GlyphPageSize) {
        // Forgetting is safe at any time: the texts on show hold on to their pages.
        if (++m_PageCount % MaxGlyphPages == 0)
            m_Glyphs.clear();
        m_Page = std::make_shared<Texture2D>(Image(Vector2Int(GlyphPageSize), {255, 255, 255, 0}));
        m_Cursor = Vector2Int(GlyphPadding);
        m_ShelfHeight = 0;
    }
    m_ShelfHeight = std::max(m_ShelfHeight, padded.y);
    return std::exchange(m_Cursor, {m_Cursor.x + padded.x, m_Cursor.y});
}

} // namespace Trunel::Engine
