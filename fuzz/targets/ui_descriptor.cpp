#include "fuzz/support/Fuzz.h"
#include "platform/uikit/package/Descriptor.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::UiKit::Descriptor::Read(bytes); });
}
