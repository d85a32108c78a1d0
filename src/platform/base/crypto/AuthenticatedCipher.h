#pragma once

#include "platform/base/Bytes.h"

#include <array>
#include <optional>

namespace Trunel::Crypto {

/// AES-256-GCM. Any thread may use it. One nonce must never seal two different messages under the same key.
class AuthenticatedCipher {
public:
    static constexpr std::size_t TagSize = 16;
    using Key = std::array<std::uint8_t, 32>;
    using Nonce = std::array<std::uint8_t, 12>;

    explicit AuthenticatedCipher(const Key& key) : m_Key(key) {}

    /// The ciphertext and then its tag, which also vouches for `associatedData`.
    ByteBuffer Seal(const Nonce& nonce, ByteSpan plaintext, ByteSpan associatedData = {}) const;
    /// Nothing when the key, the nonce, the sealed bytes or the associated data are not what Seal had.
    std::optional<ByteBuffer> Open(const Nonce& nonce, ByteSpan sealed, ByteSpan associatedData = {}) const;

private:
    Key m_Key;
};

} // namespace Trunel::Crypto
