/*
 * Decrypts the input with the cipher and chunk name that the seeds were made with.
 */
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Settings.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::Fuzzing::GetChunkCipher().Decrypt(Trunel::Fuzzing::ChunkName, bytes); });
}
