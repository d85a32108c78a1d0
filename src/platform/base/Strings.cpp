/*
 * Trims, splits, parses and decodes UTF-8 text. TakeCodePoint is the one decoder, and Trim and
 * CountCodePoints step through text with it. It takes at least one byte even from malformed text,
 * so their loops end. The integer parsers build on each other, from ParseInt down to
 * TryParseInt64, which trims first.
 */
#include "platform/base/Strings.h"

#include "platform/base/FormatError.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace Trunel::Strings {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
// In bytes, not characters.
constexpr std::size_t ExcerptSize = 256;

// The byte order mark, U+FEFF, is not among these, so Trim leaves it in place.
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    // `rest` runs one character ahead, and `text` follows only once that character has proved to
    // be white space.
    for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(TakeCodePoint(rest));)
        text = rest;
    while (!text.empty()) {
        // Steps back over continuation bytes to where the last character may start.
        std::size_t start = text.size() - 1;
        while (start > 0 && IsContinuation(text[start]))
            --start;
        std::string_view last = text.substr(start);
        // Bytes left over in `last` mean that stray continuation bytes follow the white space.
        // They are not white space, so trimming stops.
        if (!IsWhiteSpace(TakeCodePoint(last)) || !last.empty())
            break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // Bytes of multi-byte characters are 0x80 or above and never match, so other letters stay
    // intact.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, char from, char to)
{
    std::string replaced(text);
    std::ranges::replace(replaced, from, to);
    return replaced;
}

std::optional<std::int64_t> TryParseInt64(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus. The second test keeps "+-5" from being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test of `stop` rejects "12x". Empty text and overflow are reported through `error`.
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<int> TryParseInt(std::string_view text)
{
    const std::optional<std::int64_t> value = TryParseInt64(text);
    // 3000000000 parses as 64 bits but does not fit an int, so it gives nothing.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int ParseInt(std::string_view text)
{
    if (const std::optional<int> value = TryParseInt(text))
        return *value;
    throw FormatError(fmt::format("\"{}\" is not a decimal integer.", Excerpt(text)));
}

std::string Excerpt(std::string_view text)
{
    if (text.size() <= ExcerptSize)
        return std::string(text);
    // The head ends before a character, not inside one.
    std::size_t headSize = ExcerptSize;
    // Looks at the first byte left out. If a two-byte character fills bytes 255 and 256, the head
    // shrinks to 255 bytes.
    while (headSize > 0 && (static_cast<unsigned char>(text[headSize]) & 0xC0) == 0x80)
        --headSize;
    return fmt::format("{}... ({} bytes)", text.substr(0, headSize), text.size());
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits of the first byte give the sequence's length: 0xE2 has three, so two
    // bytes follow. A stray continuation byte has one, which gives a tail of 0 and is rejected.
    const auto tail = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (tail < 1 || tail > 3 || tail > text.size() || !std::ranges::all_of(text.substr(0, tail), IsContinuation))
        return ReplacementCharacter;
    // E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail))
        codePoint = codePoint << 6 | (static_cast<unsigned char>(byte) & 0x3F);

    // Indexed by tail length, to reject characters encoded longer than needed, such as C0 80 for
    // 0. Surrogates and values past U+10FFFF are rejected as well.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[tail] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return ReplacementCharacter;
    // The tail is taken only on success. After a failure its bytes are read again one by one, so
    // C0 80 counts as two characters.
    text.remove_prefix(tail);
    return codePoint;
}

std::size_t CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        TakeCodePoint(text);
    return count;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    constexpr std::array<char32_t, 4> Lead{0x00, 0xC0, 0xE0, 0xF0};
    // Counts the continuation bytes: 0x20AC passes two of the bounds and is written as E2 82 AC.
    int tail = int{codePoint >= 0x80} + int{codePoint >= 0x800} + int{codePoint >= 0x10000};
    text += static_cast<char>(Lead[tail] | codePoint >> (6 * tail));
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> (6 * tail) & 0x3F));
}

} // namespace Trunel::Strings
