#pragma once

#include <chrono>
#include <thread>

namespace Trunel::Testing {

/// Polls until the condition holds. False after a time that only a failing test reaches, however busy the machine.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Trunel::Testing
