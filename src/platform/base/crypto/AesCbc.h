#pragma once

#include "platform/base/Bytes.h"

#include <memory>

namespace Trunel::Crypto {

/// AES in CBC mode, one direction, bound to a key and an IV. A message is padded with zeros, which decryption leaves
/// in place. Misuse throws CryptoError.
class AesCbc {
public:
    static constexpr std::size_t BlockSize = 16;
    enum class Direction { Encrypt, Decrypt };

    /// The key has 16, 24 or 32 bytes, and the IV one block.
    AesCbc(Direction direction, ByteSpan key, ByteSpan iv);
    ~AesCbc();

    static constexpr bool IsKeySize(std::size_t size) { return size == 16 || size == 24 || size == 32; }
    static constexpr std::size_t PaddedSize(std::size_t size) { return (size + BlockSize - 1) / BlockSize * BlockSize; }

    /// Continues the message with whole blocks. Returns how many bytes it wrote, which is as many as it read.
    std::size_t TransformBlock(ByteSpan input, std::span<std::uint8_t> output);
    /// Ends the message, and is then ready for the next, also when it throws.
    Bytes TransformFinalBlock(ByteSpan input);
    /// Abandons the message. The next one starts from the IV.
    void Reset() noexcept;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Trunel::Crypto
