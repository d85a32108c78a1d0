/*
 * Parses the input as a manifest and writes it out again, so that an accepted manifest must also
 * survive the writer.
 */
#include "fuzz/support/Fuzz.h"
#include "resource/manifest/ResListManifestParser.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] {
        const Trunel::ResListManifestData manifest = Trunel::ResListManifestParser::Parse(Trunel::AsText(bytes));
        Trunel::ResListManifestParser::ToString(manifest);
    });
}
