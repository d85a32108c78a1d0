#include "platform/base/crypto/Signature.h"

#include "platform/base/crypto/OpenSsl.h"

#include <openssl/pem.h>
#include <openssl/rand.h>

namespace Trunel::Crypto {
namespace {

template <auto Import>
OpenSsl::Key ImportKey(const RawKey& raw)
{
    OpenSsl::Key key(Import(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
    OpenSsl::Require(key != nullptr, "Ed25519 is not available.");
    return key;
}

template <auto Export>
RawKey ExportKey(const OpenSsl::Key& key, const char* error)
{
    RawKey raw;
    std::size_t size = raw.size();
    OpenSsl::Require(key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519 && Export(key.get(), raw.data(), &size) == 1,
                     error);
    return raw;
}

template <auto Read>
OpenSsl::Key ReadPem(std::string_view text)
{
    // OpenSSL's default is to ask at the terminal.
    const auto noPassphrase = [](char*, int, int, void*) { return -1; };
    const OpenSsl::Stream stream(BIO_new_mem_buf(text.data(), OpenSsl::LengthOf(AsBytes(text))));
    return OpenSsl::Key(stream ? Read(stream.get(), nullptr, noPassphrase, nullptr) : nullptr);
}

template <class Write>
std::string WritePem(Write write)
{
    const OpenSsl::Stream stream(BIO_new(BIO_s_mem()));
    OpenSsl::Require(stream && write(stream.get()) == 1, "The key could not be written.");
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(stream.get(), &text));
    return {text, size};
}

} // namespace

PublicKey PublicKey::FromPem(std::string_view text)
{
    const OpenSsl::Key key = ReadPem<PEM_read_bio_PUBKEY>(text);
    return PublicKey(ExportKey<EVP_PKEY_get_raw_public_key>(key, "Not an Ed25519 public key in PEM form."));
}

std::string PublicKey::ToPem() const
{
    const OpenSsl::Key key = ImportKey<EVP_PKEY_new_raw_public_key>(m_Key);
    return WritePem([&](BIO* stream) { return PEM_write_bio_PUBKEY(stream, key.get()); });
}

bool PublicKey::Verify(ByteSpan message, ByteSpan signature) const
{
    const OpenSsl::Key key = ImportKey<EVP_PKEY_new_raw_public_key>(m_Key);
    const OpenSsl::DigestContext context(EVP_MD_CTX_new());
    return OpenSsl::Succeeded(
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1);
}

SigningKey SigningKey::Generate()
{
    RawKey raw;
    OpenSsl::Require(RAND_priv_bytes(raw.data(), raw.size()) == 1, "The system has no random bytes to give.");
    return SigningKey(raw);
}

SigningKey SigningKey::FromPem(std::string_view text)
{
    const OpenSsl::Key key = ReadPem<PEM_read_bio_PrivateKey>(text);
    return SigningKey(ExportKey<EVP_PKEY_get_raw_private_key>(key, "Not an Ed25519 private key in PEM form."));
}

std::string SigningKey::ToPem() const
{
    const OpenSsl::Key key = ImportKey<EVP_PKEY_new_raw_private_key>(m_Key);
    return WritePem([&](BIO* stream) {
        return PEM_write_bio_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

PublicKey SigningKey::GetPublicKey() const
{
    const OpenSsl::Key key = ImportKey<EVP_PKEY_new_raw_private_key>(m_Key);
    return PublicKey(ExportKey<EVP_PKEY_get_raw_public_key>(key, "The public key could not be derived."));
}

Signature SigningKey::Sign(ByteSpan message) const
{
    const OpenSsl::Key key = ImportKey<EVP_PKEY_new_raw_private_key>(m_Key);
    const OpenSsl::DigestContext context(EVP_MD_CTX_new());
    Signature signature;
    std::size_t size = signature.size();
    OpenSsl::Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                         EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1,
                     "The message could not be signed.");
    return signature;
}

} // namespace Trunel::Crypto
