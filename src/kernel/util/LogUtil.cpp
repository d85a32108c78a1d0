#include "kernel/util/LogUtil.h"

#include "kernel/util/TextUtil.h"
#include "platform/base/StackTrace.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace Trunel {

std::string LogUtil::GetStacksInfo(int skipFrame)
{
    // A shipped program carries no source positions, so a line names only the class and the method.
    std::string text;
    for (const StackFrame& frame : CaptureStackTrace(skipFrame))
        text += TextUtil::Format("{0}:{1}()\n", frame.Scope, frame.Function);
    return text;
}

std::string LogUtil::FormatLocalTime(const char* format, int fractionDigits)
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    std::array<char, 64> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &local);
    return std::string(buffer.data(), length) + fmt::format("{:09}", now.tv_nsec).substr(0, fractionDigits);
}

} // namespace Trunel
