/*
 * Replaces the global operator new with one that counts its calls, and takes the difference of
 * that count around repeated calls of the work.
 */
#include "support/Bench.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so allocations of other threads neither show up nor need a lock.
thread_local long s_AllocationCount = 0;

} // namespace

// The array and nothrow forms of the standard library end up in these.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++s_AllocationCount;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

double Trunel::Bench::Allocations(const Work& work)
{
    constexpr int WarmUpCalls = 10;
    constexpr int Calls = 50;
    for (int i = 0; i < WarmUpCalls; ++i)
        work();
    const long before = s_AllocationCount;
    for (int i = 0; i < Calls; ++i)
        work();
    // A fraction is kept: one allocation in 50 calls gives 0.02, which still misses a target of 0.
    return static_cast<double>(s_AllocationCount - before) / Calls;
}
