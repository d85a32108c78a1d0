#pragma once

#include <string>
#include <string_view>

namespace Trunel {

/// An absolute URL, in pieces that are ready to be sent: whatever a URL cannot hold as it is has been escaped.
struct Url {
    /// In lower case, as is the host.
    std::string Scheme;
    /// With its "@", or empty.
    std::string UserInfo;
    /// An IPv6 address keeps its brackets.
    std::string Host;
    /// Empty for the scheme's default.
    std::string Port;
    std::string Path;
    /// From the first "?" or "#" on.
    std::string QueryAndFragment;

    /// Throws FormatError unless the text begins with a scheme and "://".
    static Url Parse(std::string_view text);

    /// The file URL of an absolute path.
    static std::string FromPath(std::string_view path);
    /// The one spelling of an absolute URL, or of the file URL of an absolute path: as by Parse, and without "." and
    /// ".." steps or needless escapes in the path. Throws FormatError for any other text.
    static std::string Canonical(std::string_view urlOrPath);

    /// The body of a form POST.
    static std::string EncodeForm(std::string_view text);
    static std::string Unescape(std::string_view text);

    std::string ToString() const;
    bool HasSameOrigin(const Url& other) const;
    bool IsLoopback() const;
};

} // namespace Trunel
