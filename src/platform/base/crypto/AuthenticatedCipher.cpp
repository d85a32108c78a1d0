#include "platform/base/crypto/AuthenticatedCipher.h"

#include "platform/base/crypto/OpenSsl.h"

namespace Trunel::Crypto {
namespace {

OpenSsl::CipherContext StartGcm(bool isSealing, ByteSpan key, ByteSpan nonce, ByteSpan associatedData)
{
    OpenSsl::CipherContext context(EVP_CIPHER_CTX_new());
    OpenSsl::Require(context && EVP_CipherInit_ex2(context.get(), EVP_aes_256_gcm(), key.data(), nonce.data(),
                                                   isSealing, nullptr) == 1,
                     "AES-GCM is not available.");
    OpenSsl::Update(context.get(), associatedData, nullptr);
    return context;
}

bool FinishGcm(EVP_CIPHER_CTX* context)
{
    // This mode holds no bytes back, so nothing is written here.
    std::uint8_t unused = 0;
    int written = 0;
    return OpenSsl::Succeeded(EVP_CipherFinal_ex(context, &unused, &written) == 1);
}

} // namespace

ByteBuffer AuthenticatedCipher::Seal(const Nonce& nonce, ByteSpan plaintext, ByteSpan associatedData) const
{
    const OpenSsl::CipherContext context = StartGcm(true, m_Key, nonce, associatedData);
    ByteBuffer sealed(plaintext.size() + TagSize);
    OpenSsl::Update(context.get(), plaintext, sealed.data());
    OpenSsl::Require(FinishGcm(context.get()) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, TagSize,
                                                                     &sealed[plaintext.size()]) == 1,
                     "The cipher failed.");
    return sealed;
}

std::optional<ByteBuffer> AuthenticatedCipher::Open(const Nonce& nonce, ByteSpan sealed, ByteSpan associatedData) const
{
    if (sealed.size() < TagSize)
        return std::nullopt;
    std::array<std::uint8_t, TagSize> tag{};
    std::ranges::copy(sealed.last(TagSize), tag.begin());

    const OpenSsl::CipherContext context = StartGcm(false, m_Key, nonce, associatedData);
    ByteBuffer plaintext(sealed.size() - TagSize);
    OpenSsl::Update(context.get(), sealed.first(plaintext.size()), plaintext.data());
    OpenSsl::Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()) == 1,
                     "The cipher failed.");
    if (!FinishGcm(context.get()))
        return std::nullopt;
    return plaintext;
}

} // namespace Trunel::Crypto
