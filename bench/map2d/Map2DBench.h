/*
 * Declares the map measurements that the benchmark's Run calls in turn.
 */
#pragma once

namespace Trunel::Bench {

void MeasureFindPath();
void MeasureCulling();

} // namespace Trunel::Bench
