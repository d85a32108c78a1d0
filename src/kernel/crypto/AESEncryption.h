#pragma once

#include "kernel/crypto/IEncryption.h"

namespace Trunel {

/// The envelope of encrypted resource containers: AES-CBC from a fixed IV, padded with zeros, over
///
///     version (1)   head mark   payload length (32-bit little-endian)   payload   tail mark
///
/// It keeps content from casual eyes. What guards against tampering is the archives' signature.
class AESEncryption final : public IEncryption {
public:
    static constexpr std::uint8_t Version = 1;
    static constexpr std::string_view DefaultIV = "TrunelEnvelopeV1";

    /// The key has 16, 24 or 32 characters. Any other is a fatal error.
    explicit AESEncryption(std::string_view secrectKey);

    // Set before the first use. The empty text means no mark.
    void SetHead(std::string_view head) { m_Head = head; }
    void SetTail(std::string_view tail) { m_Tail = tail; }

    Bytes Encrypt(ByteSpan rawData) const override;
    std::optional<Bytes> Decrypt(ByteSpan encryptData) const override;
    Pooled<EncryptorBase> RequestEncryptor() const override { return AESEncryptor::Create(m_RijndaelCipher); }
    Pooled<DecryptorBase> RequestDecryptor() const override { return AESDecryptor::Create(m_RijndaelCipher); }
    std::optional<ByteSpan> CheckHeadAndTail(ByteSpan decryptData) const override;

private:
    void SetSecrectKey(std::string_view secrectKey);
    void SetIV(std::string_view iv);
    /// The size of an envelope around nothing.
    std::size_t GetOverhead() const;

    RijndaelCipher m_RijndaelCipher;
    std::string m_Head;
    std::string m_Tail;
};

} // namespace Trunel
