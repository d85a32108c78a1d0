#pragma once

#include "platform/base/crypto/Signature.h"

#include <filesystem>

namespace Trunel::Pack {

/// Reads the signing key. When there is no such file, it makes a new key there that only its owner can read.
/// Throws PackError.
Crypto::SigningKey LoadOrCreateKey(const std::filesystem::path& file);

} // namespace Trunel::Pack
