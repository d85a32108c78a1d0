/*
 * Seals a script page by page under a key that depends on its content and module name, and opens
 * it again. Both directions run through `TransformPages`, which numbers the pages and marks the
 * last one. They differ only in the page size and in the function applied to each page.
 */
#include "platform/lua/ChunkCipher.h"

#include "platform/base/FormatError.h"
#include "platform/base/crypto/AuthenticatedCipher.h"

#include <fmt/format.h>

namespace Trunel::Lua {
namespace {

using Crypto::AuthenticatedCipher;

constexpr std::string_view ChunkMagic = "TLC1";
constexpr std::size_t ChunkIdSize = 16;

AuthenticatedCipher::Nonce MakePageNonce(std::uint64_t position, bool isLast)
{
    AuthenticatedCipher::Nonce nonce{};
    // The position goes in lowest byte first: page 258 starts with the bytes 2 and 1. The flag for
    // the last page has the final byte to itself.
    for (std::size_t i = 0; i < sizeof position; ++i)
        nonce[i] = static_cast<std::uint8_t>(position >> (8 * i));
    nonce.back() = isLast;
    return nonce;
}

/// Appends what `transform(nonce, page)` makes of each page. No bytes at all are one empty page.
template <class Transform>
Bytes TransformPages(ByteBuffer output, ByteSpan input, std::size_t pageSize, Transform transform)
{
    std::uint64_t position = 0;
    do {
        const ByteSpan page = input.first(std::min(pageSize, input.size()));
        input = input.subspan(page.size());
        // `input` has already moved past this page, so it is empty exactly at the last one. A
        // chunk cut off after a whole page therefore fails to open: that page was sealed with the
        // flag unset.
        const ByteBuffer result = transform(MakePageNonce(position++, input.empty()), page);
        output.insert(output.end(), result.begin(), result.end());
    } while (!input.empty());
    return Bytes(std::move(output));
}

} // namespace

ChunkCipher::ChunkCipher(std::string_view secret, int loopCount, int pageSize)
    : m_PageSize(pageSize > 0 ? pageSize : DefaultPageSize)
{
    const auto key =
        Crypto::DeriveKey(AsBytes(secret), AsBytes("Trunel Lua chunk"), loopCount > 0 ? loopCount : DefaultLoopCount);
    m_IdKey = Crypto::HmacSha256(key, AsBytes("id"));
    // With the page size in the key, a chunk made with another size fails to open, even when its
    // script fits in one page.
    m_PageKey = Crypto::HmacSha256(key, AsBytes(fmt::format("pages of {}", m_PageSize)));
}

Bytes ChunkCipher::Encrypt(std::string_view moduleName, ByteSpan script) const
{
    // The length in front keeps name and script apart: "ab" with "c" gives "2:abc", while "a" with
    // "bc" gives "1:abc".
    const std::string content = fmt::format("{}:{}{}", moduleName.size(), moduleName, AsText(script));
    const auto digest = Crypto::HmacSha256(m_IdKey, AsBytes(content));
    const ByteSpan id = ByteSpan(digest).first(ChunkIdSize);
    const std::string header = fmt::format("{}{}", ChunkMagic, AsText(id));

    const AuthenticatedCipher cipher(Crypto::HmacSha256(m_PageKey, id));
    return TransformPages({header.begin(), header.end()}, script, m_PageSize, [&](const auto& nonce, ByteSpan page) {
        return cipher.Seal(nonce, page, AsBytes(moduleName));
    });
}

Bytes ChunkCipher::Decrypt(std::string_view moduleName, ByteSpan chunk) const
{
    constexpr std::size_t headerSize = ChunkMagic.size() + ChunkIdSize;
    if (chunk.size() < headerSize || !AsText(chunk).starts_with(ChunkMagic))
        throw FormatError("the chunk is not encrypted");

    const AuthenticatedCipher cipher(Crypto::HmacSha256(m_PageKey, chunk.subspan(ChunkMagic.size(), ChunkIdSize)));
    const auto open = [&](const auto& nonce, ByteSpan page) {
        std::optional<ByteBuffer> text = cipher.Open(nonce, page, AsBytes(moduleName));
        if (!text)
            throw FormatError("the chunk was altered, or encrypted with other settings");
        return std::move(*text);
    };
    // Each sealed page is longer by its tag, so the input has to be cut in larger steps. At 1024,
    // a script of 2500 bytes has pages of 1024, 1024 and 452 bytes, and each grows by `TagSize`.
    return TransformPages({}, chunk.subspan(headerSize), m_PageSize + AuthenticatedCipher::TagSize, open);
}

} // namespace Trunel::Lua
