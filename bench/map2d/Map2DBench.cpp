/*
 * Runs the two map measurements in turn, path finding first.
 */
#include "Map2DBench.h"

#include "support/Bench.h"

void Trunel::Bench::Run()
{
    MeasureFindPath();
    MeasureCulling();
}
