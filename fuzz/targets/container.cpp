/*
 * Puts each input through a plain and an encrypting serializer, and through each of them twice: in
 * one call and in small steps. The serializers are made once and serve every input.
 */
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Settings.h"
#include "kernel/pool/ReferencePool.h"
#include "platform/base/crypto/CryptoError.h"
#include "resource/serialize/ResourceSerializer.h"

namespace {

// The direct call may refuse with either of two exceptions. The stepwise reader runs outside
// Refused, so it has to report bad input through IsFailure, and an exception from it reaches the
// fuzzer.
void Unwrap(const Trunel::IResourceSerializer& serializer, const Trunel::Bytes& container)
{
    Trunel::Fuzzing::Refused<Trunel::FormatError, Trunel::Crypto::CryptoError>(
        [&] { serializer.Deserialize(container); });
    Trunel::Pooled<Trunel::AsyncDeserializerBase> async = serializer.GetAsyncDeserializer(container);
    async->Start();
    // Nothing else ends this loop, so a reader that reaches neither state shows up as a hang.
    while (!async->IsSuccess() && !async->IsFailure())
        async->Update();
}

} // namespace

TRUNEL_FUZZ_TARGET(bytes)
{
    // Small slices, so that a short container already takes several frames.
    static const Trunel::DeserializeLimits limits{.ReadBufferSize = 16, .ReadLoopTimes = 2, .CopyLoopTimes = 3};
    static const Trunel::DefaultSerializer plain(limits);
    static const Trunel::EncryptSerializer encrypted(Trunel::Fuzzing::GetEnvelopePointer(), limits);
    const Trunel::Bytes container = Trunel::Bytes::Copy(bytes);
    Unwrap(plain, container);
    Unwrap(encrypted, container);
}
