/*
 * Splits the input as a pack of files, where FormatError is the one accepted refusal.
 */
#include "fuzz/support/Fuzz.h"
#include "kernel/file/FileUtil.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::FileUtil::SplitFiles(bytes); });
}
