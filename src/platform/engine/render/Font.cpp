/*
 * Turns text into placed glyph quads. Layout decodes the whole text into letters with their
 * glyphs, cuts these into lines, and only then places the quads, because aligning without a set
 * width needs the widest line first. A line is a range of letter indices that also tells where the
 * next one begins. The default font is kept in a Host service and loaded when first asked for.
 */
#include "platform/engine/render/Font.h"

#include "platform/base/File.h"
#include "platform/base/Strings.h"
#include "platform/engine/core/Host.h"
#include "platform/engine/render/backend/GlyphAtlas.h"

namespace Trunel::Engine {
namespace {

constexpr std::string_view SystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct DefaultFont {
    std::shared_ptr<Font> Current;
};

struct Letter {
    char32_t Character;
    GlyphAtlas::Glyph Glyph;
};

struct TextLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// Where the next line begins.
    std::size_t Next = 0;
    float Width = 0;
};

// A space in `after` is refused too, so a run of spaces stays at the end of its line: "a, b" can
// break only before the b.
bool CanBreakBetween(char32_t before, char32_t after)
{
    constexpr char32_t firstIdeograph = 0x2E80;
    constexpr std::u32string_view closing = U" ,.!?:;)，。、！？：；）」』》";
    return closing.find(after) == std::u32string_view::npos &&
           (before == U' ' || before >= firstIdeograph || after >= firstIdeograph);
}

/// Spaces at the end of a line take no room. A word that is wider than a line is broken where it stops fitting.
TextLine TakeLine(const std::vector<Letter>& letters, std::size_t begin, const TextStyle& style)
{
    TextLine line{begin, begin, begin};
    TextLine atLastBreak = line;
    float pen = 0;
    for (; line.End < letters.size() && letters[line.End].Character != U'\n'; line.Next = ++line.End) {
        const Letter& letter = letters[line.End];
        if (line.End > begin && CanBreakBetween(letters[line.End - 1].Character, letter.Character))
            atLastBreak = line;
        pen += letter.Glyph.Advance;
        if (letter.Character != U' ') {
            // The first letter is taken however narrow the width is, so each line makes progress.
            // With a width of 50 and advances of 10, "aaa bbb" overflows at the second b and goes
            // back to the break before the first, with a width of 30.
            if (style.Width > 0 && pen > style.Width && line.End > begin)
                return atLastBreak.End > begin ? atLastBreak : line;
            line.Width = pen;
        }
        pen += style.LetterSpacing;
    }
    // Steps over the newline, or past the end of the text, which ends the loop in Layout. A text
    // that ends in a newline therefore gets an empty last line.
    ++line.Next;
    return line;
}

// Rounds down to whole pixels: a line of 75 centred in 100 starts at 12.
float IndentOf(const TextLine& line, float width, TextAlign align)
{
    const float room = width - line.Width;
    return align == TextAlign::Left ? 0 : std::floor(align == TextAlign::Center ? room / 2 : room);
}

} // namespace

Font::Font(Bytes file) : m_Atlas(std::make_unique<GlyphAtlas>(std::move(file))) {}

// Defined here because the header only declares GlyphAtlas, and unique_ptr needs the complete type
// to destroy it.
Font::~Font() = default;

std::shared_ptr<Font> Font::GetDefault()
{
    std::shared_ptr<Font>& font = Host::Service<DefaultFont>().Current;
    if (!font)
        font = std::make_shared<Font>(File::ReadAll(SystemFontPath));
    return font;
}

void Font::SetDefault(std::shared_ptr<Font> font)
{
    Host::Service<DefaultFont>().Current = std::move(font);
}

TextLayout Font::Layout(std::string_view text, const TextStyle& style)
{
    const int size = std::clamp(style.Size, 1, MaxSize);
    std::vector<Letter> letters;
    while (!text.empty()) {
        const char32_t character = Strings::TakeCodePoint(text);
        // Control characters bypass the atlas but stay in the list, so that character indices
        // count them.
        letters.push_back({character, character < U' ' ? GlyphAtlas::Glyph{} : m_Atlas->GetGlyph(character, size)});
    }

    TextLayout layout;
    std::vector<TextLine> lines;
    for (std::size_t next = 0; !letters.empty() && next <= letters.size(); next = lines.back().Next) {
        lines.push_back(TakeLine(letters, next, style));
        layout.Size.x = std::max(layout.Size.x, lines.back().Width);
    }

    for (const TextLine& line : lines) {
        Vector2 pen(IndentOf(line, style.Width > 0 ? style.Width : layout.Size.x, style.Align),
                    layout.LineCount++ == 0 ? 0 : layout.Size.y + style.LineSpacing);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const auto& [quad, advance] = letters[i].Glyph;
            if (quad.Page) {
                const Rect area{pen.x + quad.Area.x, pen.y + quad.Area.y, quad.Area.width, quad.Area.height};
                layout.Glyphs.push_back({quad.Page, area, quad.Uv, static_cast<int>(i)});
            }
            pen.x += advance + style.LetterSpacing;
        }
        layout.Size.y = pen.y + m_Atlas->GetLineHeight(size);
    }
    return layout;
}

} // namespace Trunel::Engine
