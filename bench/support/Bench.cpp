/*
 * Times work in rounds, keeps the fastest, prints a row for each measure and turns missed counts
 * into an exit code. main reads the arguments before it calls Run, because the flag it sets
 * decides whether Seconds and Ratio call the work at all. Report collects misses in a second flag,
 * which main reads once Run is done.
 */
#include "support/Bench.h"

#include "platform/engine/core/Console.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace Trunel::Bench {
namespace {

constexpr int Rounds = 9;

bool s_IsCountingOnly = false;
bool s_HasMissedATarget = false;

/// Calls the work for at least 20 ms.
double SecondsOfOneRound(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    // Each batch after the first repeats all calls so far, so the total doubles: 1, 2, 4, 8. The
    // clock is read once a batch, which keeps its cost small beside short work.
    for (long calls = 0, batch = 1;; batch = calls) {
        for (long i = 0; i < batch; ++i)
            work();
        calls += batch;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed.count() >= 0.02)
            return elapsed.count() / static_cast<double>(calls);
    }
}

void Report(std::string_view measure, double measured, std::string_view relation, double target, bool isMet)
{
    // NaN compares false with any target, so without this return each time left out would count as
    // a miss.
    if (s_IsCountingOnly && std::isnan(measured))
        return;
    s_HasMissedATarget = s_HasMissedATarget || !isMet;
    fmt::print("{:<78} {:>9.2f}  {} {}{}\n", measure, measured, relation, target, isMet ? "" : "  MISSED");
    // Shows the row as soon as it is measured, even when the output is a pipe.
    std::fflush(stdout);
}

} // namespace

double Seconds(const Work& work)
{
    if (s_IsCountingOnly)
        return NAN;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round)
        best = std::min(best, SecondsOfOneRound(work));
    return best;
}

double Ratio(const Work& work, const Work& reference)
{
    if (s_IsCountingOnly)
        return NAN;
    double best = std::numeric_limits<double>::max();
    double bestReference = best;
    for (int round = 0; round < Rounds; ++round) {
        best = std::min(best, SecondsOfOneRound(work));
        bestReference = std::min(bestReference, SecondsOfOneRound(reference));
    }
    // Each side keeps its own fastest round, so the two may come from different rounds.
    return best / bestReference;
}

void ReportAtMost(std::string_view measure, double measured, double target)
{
    Report(measure, measured, "<=", target, measured <= target);
}

void ReportAtLeast(std::string_view measure, double measured, double target)
{
    Report(measure, measured, ">=", target, measured >= target);
}

} // namespace Trunel::Bench

int main(int argc, char** argv)
{
    using namespace Trunel::Bench;
    s_IsCountingOnly = argc == 2 && std::string_view(argv[1]) == "--counts";
    if (argc > 1 && !s_IsCountingOnly) {
        fmt::print(stderr, "usage: {} [--counts]\n", argv[0]);
        return 2;
    }
    Trunel::Engine::Console::SetEcho(false);
    Run();
    // A figure of time that misses its target says more about the machine than the code, so only counts fail a run.
    return s_IsCountingOnly && s_HasMissedATarget ? 1 : 0;
}
