/*
 * Parses the input as config text and writes the result out again, so that what the parser accepts
 * also goes through the writer.
 */
#include "fuzz/support/Fuzz.h"
#include "kernel/config/ConfigData.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] {
        Trunel::ConfigData config("Fuzz.txt");
        config.Parse(Trunel::AsText(bytes));
        config.ToString();
    });
}
