#pragma once

#include <string>

namespace Trunel {

class LogUtil {
public:
    /// The call stack, innermost first and one line per frame, without its `skipFrame` innermost frames.
    static std::string GetStacksInfo(int skipFrame);

    /// The local time now in a strftime format, followed by that many digits of the second's fraction.
    static std::string FormatLocalTime(const char* format, int fractionDigits = 0);
};

} // namespace Trunel
