#include "platform/base/crypto/Digest.h"

#include "platform/base/crypto/OpenSsl.h"

#include <fmt/format.h>
#include <openssl/hmac.h>

namespace Trunel::Crypto {
namespace {

template <class Digest>
Digest ComputeDigest(const EVP_MD* algorithm, ByteSpan bytes)
{
    Digest digest;
    const int status = EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr);
    OpenSsl::Require(status == 1, "The digest failed.");
    return digest;
}

/// OpenSSL takes a null key for "the same as last time", even when its length is 0.
const char* KeyPointer(ByteSpan key)
{
    return key.empty() ? "" : AsText(key).data();
}

} // namespace

Md5Digest Md5(ByteSpan bytes)
{
    return ComputeDigest<Md5Digest>(EVP_md5(), bytes);
}

Sha256Digest Sha256(ByteSpan bytes)
{
    return ComputeDigest<Sha256Digest>(EVP_sha256(), bytes);
}

Sha256Digest HmacSha256(ByteSpan key, ByteSpan bytes)
{
    Sha256Digest digest;
    const std::uint8_t* result =
        HMAC(EVP_sha256(), KeyPointer(key), OpenSsl::LengthOf(key), bytes.data(), bytes.size(), digest.data(), nullptr);
    OpenSsl::Require(result != nullptr, "The keyed digest failed.");
    return digest;
}

Sha256Digest DeriveKey(ByteSpan secret, ByteSpan salt, int iterations)
{
    OpenSsl::Require(iterations > 0, "A key is derived in at least one iteration.");
    Sha256Digest key;
    const int status = PKCS5_PBKDF2_HMAC(KeyPointer(secret), OpenSsl::LengthOf(secret), salt.data(),
                                         OpenSsl::LengthOf(salt), iterations, EVP_sha256(), key.size(), key.data());
    OpenSsl::Require(status == 1, "The key could not be derived.");
    return key;
}

std::string ToHex(ByteSpan bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Trunel::Crypto
