#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Settings.h"
#include "platform/base/crypto/CryptoError.h"

// The bytes are tried both as ciphertext and as the envelope that decryption yields, which random ciphertext never
// reaches.
TRUNEL_FUZZ_TARGET(bytes)
{
    const Trunel::AESEncryption& encryption = Trunel::Fuzzing::GetEnvelope();
    encryption.CheckHeadAndTail(bytes);
    Trunel::Fuzzing::Refused<Trunel::Crypto::CryptoError>([&] { encryption.Decrypt(bytes); });
}
