/*
 * Measures that a large block allocated on a worker thread leaves the process's resident memory
 * once it is freed, after ReturnLargeBlocksWhenFreed has been called.
 */
#include "platform/engine/app/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace Trunel::Engine {
namespace {

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return -1;
}

/// As a worker does that decodes a screen's backdrop, twice.
void UseLargeBlocksOnAThreadOfItsOwn(long sizeKiB)
{
    std::jthread([size = static_cast<std::size_t>(sizeKiB) * 1024] {
        // By default glibc raises its mmap threshold when the first block is freed, so the second
        // could come from the thread's heap and stay resident there.
        for (int time = 0; time < 2; ++time) {
            void* block = std::malloc(size);
            ASSERT_NE(block, nullptr);
            std::memset(block, time + 1, size);
            // The compiler may not drop what it cannot see the use of.
            asm volatile("" : : "r"(block) : "memory");
            std::free(block);
        }
    }).join();
}

TEST(MemoryTest, ALargeBlockThatAWorkerMadeGoesBackToTheSystemWhenFreed)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The heap is not the C library's.";
#endif
    constexpr long SizeKiB = 8 * 1024;
    Application::ReturnLargeBlocksWhenFreed();
    // Trims first, so that memory freed earlier doesn't lower the second reading and hide a
    // leftover block.
    Application::TrimMemory();
    const long before = ResidentKiB();
    ASSERT_GT(before, 0);

    UseLargeBlocksOnAThreadOfItsOwn(SizeKiB);
    Application::TrimMemory();
    // Allows 2048 KiB of noise, a quarter of the 8192 KiB block.
    EXPECT_LT(ResidentKiB() - before, SizeKiB / 4);
}

} // namespace
} // namespace Trunel::Engine
