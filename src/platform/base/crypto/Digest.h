#pragma once

#include "platform/base/Bytes.h"

#include <array>
#include <string>

namespace Trunel::Crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

/// Names content. It is no defence against tampering.
Md5Digest Md5(ByteSpan bytes);
Sha256Digest Sha256(ByteSpan bytes);
Sha256Digest HmacSha256(ByteSpan key, ByteSpan bytes);

/// Stretches a secret into a key with PBKDF2-HMAC-SHA-256. Throws CryptoError for fewer than one iteration.
Sha256Digest DeriveKey(ByteSpan secret, ByteSpan salt, int iterations);

/// Two lower-case digits a byte.
std::string ToHex(ByteSpan bytes);

} // namespace Trunel::Crypto
