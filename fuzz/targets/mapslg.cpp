/*
 * Reads the input as MapSlg data, with FormatError as the accepted refusal.
 */
#include "fuzz/support/Fuzz.h"
#include "mapslg/MapSlgData.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::MapSlgDataSerializer::Unserialize(bytes); });
}
