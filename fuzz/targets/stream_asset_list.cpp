/*
 * Parses the input as a stream asset list and turns an accepted list back into text.
 */
#include "fuzz/support/Fuzz.h"
#include "resource/source/LocalStreamAssetData.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] {
        Trunel::LocalStreamAssetData list;
        if (list.Parse(Trunel::AsText(bytes)))
            list.ToString();
    });
}
