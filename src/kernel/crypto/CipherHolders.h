#pragma once

#include "kernel/pool/ReferencePool.h"
#include "platform/base/crypto/AesCbc.h"

#include <optional>
#include <string>

namespace Trunel {

/// A pooled object that encrypts or decrypts one message for its user.
template <Crypto::AesCbc::Direction>
class CipherHolder : public IReference {
public:
    /// Takes whole blocks, and returns how many bytes it wrote.
    virtual std::size_t TransformBlock(ByteSpan input, std::span<std::uint8_t> output) = 0;
    /// Takes the rest of the message.
    virtual Bytes TransformFinalBlock(ByteSpan input) = 0;
};

using EncryptorBase = CipherHolder<Crypto::AesCbc::Direction::Encrypt>;
using DecryptorBase = CipherHolder<Crypto::AesCbc::Direction::Decrypt>;

/// What every transform of one envelope is made from.
struct RijndaelCipher {
    std::string SecrectKey;
    std::string IV;

    bool operator==(const RijndaelCipher&) const = default;
};

/// Keeps its transform while it waits in the pool.
template <Crypto::AesCbc::Direction Direction>
class AESHolder final : public CipherHolder<Direction> {
public:
    static Pooled<AESHolder> Create(const RijndaelCipher& cipher)
    {
        Pooled<AESHolder> holder = ReferencePool::Acquire<AESHolder>();
        // The pool serves the whole process, so the holder's last user may have had another key.
        if (!holder->m_Transform || holder->m_Cipher != cipher) {
            holder->m_Transform.emplace(Direction, AsBytes(cipher.SecrectKey), AsBytes(cipher.IV));
            holder->m_Cipher = cipher;
        }
        return holder;
    }

    std::size_t TransformBlock(ByteSpan input, std::span<std::uint8_t> output) override
    {
        return m_Transform.value().TransformBlock(input, output);
    }

    Bytes TransformFinalBlock(ByteSpan input) override { return m_Transform.value().TransformFinalBlock(input); }

    /// A message that was given up half way must not chain into the next user's.
    void Clear() override
    {
        if (m_Transform)
            m_Transform->Reset();
    }

private:
    RijndaelCipher m_Cipher;
    std::optional<Crypto::AesCbc> m_Transform;
};

using AESEncryptor = AESHolder<Crypto::AesCbc::Direction::Encrypt>;
using AESDecryptor = AESHolder<Crypto::AesCbc::Direction::Decrypt>;

} // namespace Trunel
