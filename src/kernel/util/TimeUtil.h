/*
 * Reads the system clock as whole units since the epoch; adjusting that clock can make later
 * readings smaller.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace Trunel {

/// Unix time.
class TimeUtil {
public:
    static std::int64_t TimeStamp() { return Now<std::chrono::seconds>(); }
    static std::int64_t TimeStampMilliseconds() { return Now<std::chrono::milliseconds>(); }
    /// Whole seconds too, despite the type.
    static double DecimalTimeStamp() { return static_cast<double>(TimeStamp()); }

private:
    // Rounds down, so 1.9 seconds give 1.
    template <class Unit>
    static std::int64_t Now()
    {
        return std::chrono::floor<Unit>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

} // namespace Trunel
