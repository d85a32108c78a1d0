#pragma once

#include "platform/base/Bytes.h"

#include <array>
#include <string>

// Ed25519. Keys are plain values, kept in files as the PEM text that the openssl command reads and writes.
namespace Trunel::Crypto {

inline constexpr std::size_t SignatureSize = 64;
using Signature = std::array<std::uint8_t, SignatureSize>;
using RawKey = std::array<std::uint8_t, 32>;

class PublicKey {
public:
    /// Throws CryptoError for anything but an Ed25519 public key.
    static PublicKey FromPem(std::string_view text);
    std::string ToPem() const;

    bool Verify(ByteSpan message, ByteSpan signature) const;

private:
    friend class SigningKey;
    explicit PublicKey(const RawKey& key) : m_Key(key) {}

    RawKey m_Key;
};

class SigningKey {
public:
    static SigningKey Generate();
    /// Throws CryptoError for anything but an Ed25519 private key without a passphrase.
    static SigningKey FromPem(std::string_view text);
    std::string ToPem() const;

    PublicKey GetPublicKey() const;
    /// The same message always gets the same signature.
    Signature Sign(ByteSpan message) const;

private:
    explicit SigningKey(const RawKey& key) : m_Key(key) {}

    RawKey m_Key;
};

} // namespace Trunel::Crypto
