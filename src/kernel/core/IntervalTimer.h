#pragma once

namespace Trunel {

/// Paces a periodic recycler.
struct IntervalTimer {
    float IntervalSec = 60;
    float AccumulateSec = 0;

    /// True when the interval is full. It then starts again from 0, so a long frame fires it only once.
    bool Advance(float elapseSeconds)
    {
        AccumulateSec += elapseSeconds;
        if (AccumulateSec < IntervalSec)
            return false;
        AccumulateSec = 0;
        return true;
    }
};

} // namespace Trunel
