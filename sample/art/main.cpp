/*
 * Runs every subject on a thread of its own and reports failure through the exit code: 2 for wrong
 * arguments, 1 for an exception.
 */
#include "art/Subjects.h"

#include <fmt/format.h>

#include <future>

int main(int argc, char** argv)
{
    using namespace Trunel::Art;
    if (argc != 2) {
        fmt::print(stderr, "usage: trunel-sample-art PROJECT_DIR\n");
        return 2;
    }
    const Output output(argv[1]);
    const std::vector<void (*)(const Output&)> subjects{
        DrawTitle, DrawMenu, DrawTown, DrawWorld, DrawBattle,
    };
    try {
        std::vector<std::future<void>> drawings;
        drawings.reserve(subjects.size());
        for (const auto draw : subjects)
            drawings.push_back(std::async(std::launch::async, draw, output));
        // `get` rethrows what a thread threw. The futures left over still wait for their threads
        // as they are destroyed.
        for (std::future<void>& drawing : drawings)
            drawing.get();
    } catch (const std::exception& error) {
        fmt::print(stderr, "trunel-sample-art: {}\n", error.what());
        return 1;
    }
}
