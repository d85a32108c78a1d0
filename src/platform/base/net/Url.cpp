/*
 * Splits an absolute URL into pieces, escapes what cannot be sent, and joins the pieces again.
 * Parse works from left to right: TakeUntil cuts a piece off the front of the remaining text,
 * ParseAuthority divides the middle into user, host and port, and the rest becomes path and query.
 * Canonical goes through Parse too, then tidies the path. Since host, scheme and default port are
 * normalized while parsing, HasSameOrigin can compare plain strings.
 */
#include "platform/base/net/Url.h"

#include "platform/base/FormatError.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include <arpa/inet.h>

namespace Trunel {
namespace {

constexpr std::string_view NeverInUrl = "\"<>\\^`{|}";

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

bool IsVisibleAscii(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F;
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void AppendEscape(std::string& text, char c)
{
    text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
}

/// The byte that an escape at the start of the text stands for.
std::optional<char> ReadEscape(std::string_view text)
{
    unsigned char byte = 0;
    // Both digits must be consumed: in "%4G" from_chars stops after the 4, so the text is not an
    // escape.
    if (text.size() < 3 || text[0] != '%' || std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr != &text[2] + 1)
        return std::nullopt;
    return static_cast<char>(byte);
}

/// Leaves the escapes that are there already.
std::string EscapeWhatIsIllegal(std::string_view text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A "%" survives only at the head of a valid escape: "%20" stays as it is, while "50%"
        // becomes "50%25".
        if (!IsVisibleAscii(c) || IsOneOf(c, NeverInUrl) || (c == '%' && !ReadEscape(text.substr(i))))
            AppendEscape(escaped, c);
        else
            escaped += c;
    }
    return escaped;
}

// Decodes only the characters that mean the same either way, so "%41" becomes "A". Other escapes
// stay, with upper-case digits: "%2f" becomes "%2F" and does not turn into a step separator.
std::string NormalizeEscapes(std::string_view text)
{
    std::string normal;
    while (!text.empty()) {
        const std::optional<char> escaped = ReadEscape(text);
        if (escaped && !IsAsciiLetterOrDigit(*escaped) && !IsOneOf(*escaped, "-._~"))
            AppendEscape(normal, *escaped);
        else
            normal += escaped.value_or(text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return normal;
}

// The path must begin with "/", since its first character is dropped unseen. "/a/b/../c" gives
// "/a/c", and a ".." at the root is ignored.
std::string RemoveDotSteps(std::string_view path)
{
    std::string normal;
    bool endsInDots = false;
    for (const std::string& step : Strings::Split(path.substr(1), '/')) {
        endsInDots = step == "." || step == "..";
        if (!endsInDots)
            normal += "/" + step;
        else if (step == ".." && !normal.empty())
            normal.erase(normal.rfind('/'));
    }
    // A final dot step names a folder, so the slash is put back: "/a/b/.." gives "/a/", and "/.."
    // gives "/".
    return endsInDots ? normal + "/" : normal;
}

/// Takes off the text whatever comes before the first of `ends`.
std::string_view TakeUntil(std::string_view& text, std::string_view ends)
{
    // When none of them occurs, find_first_of returns npos and the whole text is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

void ParseAuthority(std::string_view authority, Url& url)
{
    // The last "@" counts, so one inside the password stays with the user: "a:b@c@host" has the
    // host "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        url.UserInfo = EscapeWhatIsIllegal(authority.substr(0, at + 1));
        authority.remove_prefix(at + 1);
    }
    if (std::ranges::any_of(authority, [](unsigned char c) { return c <= 0x20; }))
        throw FormatError("The host of a URL holds a space or a control character.");

    // The colons of a bare "[::1]" are no port separator, hence the test for the bracket.
    // "[::1]:8080" ends in a digit and is split at its last colon.
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos && !authority.ends_with(']')) {
        url.Port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    if ((url.Scheme == "http" && url.Port == "80") || (url.Scheme == "https" && url.Port == "443"))
        url.Port.clear();
    url.Host = Strings::ToLower(authority);
}

} // namespace

Url Url::Parse(std::string_view text)
{
    Url url;
    text = Strings::Trim(text);
    url.Scheme = Strings::ToLower(TakeUntil(text, ":"));
    const auto isSchemeCharacter = [](char c) { return IsAsciiLetterOrDigit(c) || IsOneOf(c, "+-."); };
    // TakeUntil leaves the colon in the text, so "://" can still be checked whole;
    // "mailto:someone" fails here.
    if (url.Scheme.empty() || !std::ranges::all_of(url.Scheme, isSchemeCharacter) || !text.starts_with("://"))
        throw FormatError("Not an absolute URL.");
    text.remove_prefix(3);

    ParseAuthority(TakeUntil(text, "/?#"), url);
    url.Path = text.starts_with('/') ? EscapeWhatIsIllegal(TakeUntil(text, "?#")) : "/";
    url.QueryAndFragment = EscapeWhatIsIllegal(text);
    return url;
}

std::string Url::FromPath(std::string_view path)
{
    std::string url = "file://";
    for (const char c : path) {
        // A path is raw text, so its "%" is escaped as well: "/a%20b" becomes "/a%2520b" and
        // Unescape gives back the same name. A bare "?" or "#" would end the path in Parse.
        if (IsVisibleAscii(c) && !IsOneOf(c, NeverInUrl) && !IsOneOf(c, "%?#"))
            url += c;
        else
            AppendEscape(url, c);
    }
    return url;
}

std::string Url::Canonical(std::string_view urlOrPath)
{
    Url url = urlOrPath.starts_with('/') ? Parse(FromPath(urlOrPath)) : Parse(urlOrPath);
    // Escapes go first, so that "%2E%2E" has become ".." by the time the steps are removed.
    url.Path = RemoveDotSteps(NormalizeEscapes(url.Path));
    return url.ToString();
}

// Takes a single name or value, since "=" and "&" are escaped too: "a b&c" becomes "a%20b%26c".
std::string Url::EncodeForm(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsVisibleAscii(c) && !IsOneOf(c, "@\"`&;:<>=?'/\\!#%+$,{}|^[]"))
            encoded += c;
        else
            encoded += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string Url::Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escaped = ReadEscape(text);
        plain += escaped.value_or(text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

std::string Url::ToString() const
{
    return fmt::format("{}://{}{}{}{}{}{}", Scheme, UserInfo, Host, Port.empty() ? "" : ":", Port, Path,
                       QueryAndFragment);
}

bool Url::HasSameOrigin(const Url& other) const
{
    return Scheme == other.Scheme && Host == other.Host && Port == other.Port;
}

bool Url::IsLoopback() const
{
    // The prefix alone would let in a name such as "127.example.com"; inet_pton accepts only a
    // full dotted address.
    in_addr address{};
    return Host == "localhost" || Host == "[::1]" ||
           (Host.starts_with("127.") && inet_pton(AF_INET, Host.c_str(), &address) == 1);
}

} // namespace Trunel
