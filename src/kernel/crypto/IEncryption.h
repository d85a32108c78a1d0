#pragma once

#include "kernel/crypto/CipherHolders.h"

#include <optional>

namespace Trunel {

/// Wraps a payload in an encrypted envelope, and takes it out again. Any thread may use it.
class IEncryption {
public:
    virtual ~IEncryption() = default;

    virtual Bytes Encrypt(ByteSpan rawData) const = 0;
    /// Nothing when CheckHeadAndTail rejects what was decrypted. Throws for bytes that are no ciphertext at all.
    virtual std::optional<Bytes> Decrypt(ByteSpan encryptData) const = 0;

    /// For one message that is transformed piece by piece.
    virtual Pooled<EncryptorBase> RequestEncryptor() const = 0;
    virtual Pooled<DecryptorBase> RequestDecryptor() const = 0;
    void ReleaseEncryptor(Pooled<EncryptorBase> encryptor) const { encryptor.reset(); }
    void ReleaseDecryptor(Pooled<DecryptorBase> decryptor) const { decryptor.reset(); }

    /// The payload within a decrypted envelope. Nothing, after logging why, when the envelope is not one of ours.
    virtual std::optional<ByteSpan> CheckHeadAndTail(ByteSpan decryptData) const = 0;
};

} // namespace Trunel
