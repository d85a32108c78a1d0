/*
 * Reads the input as 2D map data, with FormatError as the accepted refusal.
 */
#include "fuzz/support/Fuzz.h"
#include "map2d/data/Map2DDataSerializer.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::Map2DDataSerializer::Unserialize(bytes); });
}
