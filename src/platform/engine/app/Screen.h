#pragma once

#include "platform/base/Math.h"

namespace Trunel::Engine {

/// Screen points are pixels from the bottom left.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    static Vector2Int GetSize();
    /// For the window to report its new size.
    static void SetSize(Vector2Int size);
    /// What no notch or rounded corner covers.
    static Rect GetSafeArea();

    static int GetSleepTimeout();
    static void SetSleepTimeout(int timeout);
};

} // namespace Trunel::Engine
