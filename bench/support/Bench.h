#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

// A benchmark program defines Bench::Run, which measures and reports. Each report is a row of ./dev bench's table.
// Speed is always a ratio of two things measured in the same run, so a figure means the same on any machine.
//
// Started with --counts, a program measures only what it counts, such as calls to operator new, and fails if a count
// misses its target. Counts come out the same however busy the machine, so the tests run them; times they leave out.
namespace Trunel::Bench {

using Work = std::function<void()>;
using benchmark::DoNotOptimize;

void Run();

/// The seconds that one call takes: the best of several rounds, which is what the machine's other load disturbs least.
/// With --counts it calls nothing and gives NaN, and a report of NaN is left out.
double Seconds(const Work& work);
/// Seconds(work) / Seconds(reference), with the rounds of the two interleaved. With --counts, as Seconds.
double Ratio(const Work& work, const Work& reference);
/// How often one call uses operator new on this thread, on average, after a few calls to warm up.
double Allocations(const Work& work);

void ReportAtMost(std::string_view measure, double measured, double target);
void ReportAtLeast(std::string_view measure, double measured, double target);

} // namespace Trunel::Bench
