#pragma once

// What this folder's sources share. No header includes this one.

#include "platform/base/Bytes.h"
#include "platform/base/FreeWith.h"
#include "platform/base/crypto/CryptoError.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <utility>

namespace Trunel::Crypto::OpenSsl {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeWith<EVP_CIPHER_CTX_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, FreeWith<EVP_MD_CTX_free>>;
using Key = std::unique_ptr<EVP_PKEY, FreeWith<EVP_PKEY_free>>;
using Stream = std::unique_ptr<BIO, FreeWith<BIO_free>>;

/// A failure is taken off the thread's error queue, where the HTTP client's next TLS call would find it.
inline bool Succeeded(bool isSuccess)
{
    if (!isSuccess)
        ERR_clear_error();
    return isSuccess;
}

inline void Require(bool isSuccess, const char* message)
{
    if (!Succeeded(isSuccess))
        throw CryptoError(message);
}

inline int LengthOf(ByteSpan bytes)
{
    Require(std::in_range<int>(bytes.size()), "The data is too long for the cipher.");
    return static_cast<int>(bytes.size());
}

/// Feeds a cipher. Without `output`, the bytes are only authenticated.
inline void Update(EVP_CIPHER_CTX* context, ByteSpan input, std::uint8_t* output)
{
    int written = 0;
    if (!input.empty())
        Require(EVP_CipherUpdate(context, output, &written, input.data(), LengthOf(input)) == 1, "The cipher failed.");
}

} // namespace Trunel::Crypto::OpenSsl
