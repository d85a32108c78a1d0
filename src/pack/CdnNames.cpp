/*
 * Checks and builds names for files on the CDN.
 */
#include "pack/CdnNames.h"

#include "platform/base/crypto/Digest.h"

#include <fmt/format.h>

namespace Trunel::Pack {
namespace {

bool IsPlainCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

} // namespace

bool IsPlainName(std::string_view name)
{
    // An empty text passes the first test but fails the second, which finds no character other
    // than a dot.
    return std::ranges::all_of(name, IsPlainCharacter) && name.find_first_not_of('.') != name.npos;
}

std::string GetVersionedName(std::string_view basePath, ByteSpan content)
{
    std::string name;
    // A space becomes "~20". "~" is escaped as well, to "~7E", so an escape cannot be confused
    // with the original text.
    for (const char c : basePath) {
        // Not "%", which the server would undo.
        if (IsPlainCharacter(c) || c == '/')
            name += c;
        else
            name += fmt::format("~{:02X}", static_cast<std::uint8_t>(c));
    }
    return fmt::format("{}_{}", name, Crypto::ToHex(Crypto::Md5(content)));
}

} // namespace Trunel::Pack
