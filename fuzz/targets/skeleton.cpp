/*
 * Parses the input as JSON and reads a skeleton from it, once the headless engine is there for the
 * reader.
 */
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/HeadlessEngine.h"
#include "platform/base/Json.h"
#include "platform/skeleton/SkeletonData.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::GetHeadlessEngine();
    Trunel::Fuzzing::Refused([&] {
        Trunel::Skeletons::SkeletonData::Read(Trunel::Json::Parse(Trunel::AsText(bytes)),
                                              Trunel::Fuzzing::GetFuzzAssets());
    });
}
