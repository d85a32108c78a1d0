#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Trunel {

/// A text that may be null. Used only where null and empty differ.
using NullableString = std::optional<std::string>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Can be searched with a string_view, without making a string of it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// All text is UTF-8.
namespace Strings {

inline bool IsNullOrEmpty(const NullableString& text)
{
    return !text || text->empty();
}

/// Without leading and trailing Unicode white space.
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
/// Lowers the ASCII letters.
std::string ToLower(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, char from, char to);

/// A decimal integer that fits the type, with an optional sign and white space around it.
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
/// The same, throwing FormatError for anything else.
int ParseInt(std::string_view text);

/// How an error message quotes a text that it was given: whole when it is short, else its head and its length, so
/// that the message stays small whatever the text.
std::string Excerpt(std::string_view text);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::size_t CountCodePoints(std::string_view text);
void AppendCodePoint(std::string& text, char32_t codePoint);

} // namespace Strings
} // namespace Trunel
