#pragma once

#include "platform/base/crypto/Signature.h"

#include <map>
#include <string>

namespace Trunel::Engine {

/// The bytes of an asset archive. Integers are 32-bit little-endian, and a block is a length and that many bytes:
///
///     signature (64 bytes, Ed25519, of all that follows)  "TRAR"  version  count  count x (path block, file block)
struct ArchiveFile {
    /// The file in the app's folder that holds the key to which its archives answer.
    static constexpr std::string_view PublicKeyFileName = "PublicKey.pem";

    /// Checks the signature before it reads anything else. The files share the storage of `bytes`.
    /// Throws FormatError.
    static ArchiveFile Read(const Bytes& bytes, const Crypto::PublicKey& key);
    Bytes Write(const Crypto::SigningKey& key) const;

    /// By asset path.
    std::map<std::string, Bytes, std::less<>> Files;
};

} // namespace Trunel::Engine
