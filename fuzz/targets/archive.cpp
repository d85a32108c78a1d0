#include "fuzz/support/Fuzz.h"
#include "platform/base/ByteWriter.h"
#include "platform/engine/asset/ArchiveFile.h"

// The bytes are what follows the signature. The target signs them itself, so the reader checks a sound signature and
// goes on to the contents, as it does for the packer's archives.
TRUNEL_FUZZ_TARGET(bytes)
{
    static const Trunel::Crypto::SigningKey key = Trunel::Crypto::SigningKey::Generate();
    static const Trunel::Crypto::PublicKey publicKey = key.GetPublicKey();
    Trunel::ByteWriter signedArchive;
    signedArchive.WriteBytes(key.Sign(bytes));
    signedArchive.WriteBytes(bytes);
    Trunel::Fuzzing::Refused([&] { Trunel::Engine::ArchiveFile::Read(signedArchive.Finish(), publicKey); });
}
