#pragma once

#include "platform/base/crypto/Digest.h"

namespace Trunel::Lua {

/// Encrypts scripts for the packer, and decrypts them for the state.
///
/// A chunk is "TLC1", a 16-byte id, and the script in pages, each sealed with AES-256-GCM. The id is a keyed digest of
/// all that goes into the chunk, and gives it a key of its own: the same script always has the same bytes, yet no nonce
/// seals two messages. A page vouches for its position, for being the last or not, and for the module's name.
class ChunkCipher {
public:
    static constexpr int DefaultLoopCount = 8;
    static constexpr int DefaultPageSize = 1024;

    /// The key is stretched from the secret in `loopCount` rounds. A count or size below 1 stands for the default.
    ChunkCipher(std::string_view secret, int loopCount, int pageSize);

    Bytes Encrypt(std::string_view moduleName, ByteSpan script) const;
    /// Throws FormatError unless the chunk is exactly what Encrypt made, with the same settings and name.
    Bytes Decrypt(std::string_view moduleName, ByteSpan chunk) const;

private:
    Crypto::Sha256Digest m_IdKey;
    Crypto::Sha256Digest m_PageKey;
    std::size_t m_PageSize;
};

} // namespace Trunel::Lua
