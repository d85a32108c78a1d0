#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/FormatError.h"

/// Defines the fuzz target, the libFuzzer entry point, as a function of the input's bytes:
///
///     TRUNEL_FUZZ_TARGET(bytes) { Trunel::Fuzzing::Refused([&] { Reader::Read(bytes); }); }
#define TRUNEL_FUZZ_TARGET(bytes)                                                                                      \
    static void FuzzOneInput(Trunel::ByteSpan bytes);                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        FuzzOneInput({data, size});                                                                                    \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void FuzzOneInput(Trunel::ByteSpan bytes)

namespace Trunel::Fuzzing {

/// Runs a reader on bad input. It may refuse the input in the ways that it documents, FormatError unless others are
/// named; anything else that comes out of it escapes, and the fuzzer reports it.
template <class Refusal = FormatError, class... Others, class Read>
void Refused(Read&& read)
{
    try {
        if constexpr (sizeof...(Others) == 0)
            read();
        else
            Refused<Others...>(read);
    } catch (const Refusal&) {
    }
}

} // namespace Trunel::Fuzzing
