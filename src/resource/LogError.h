#pragma once

#include "kernel/log/Log.h"

namespace Trunel {

/// Words a failure, logs it as an error, and returns the words for the callers to hear.
template <class... Args>
std::string LogError(std::string_view format, const Args&... args)
{
    std::string message = TextUtil::Format(format, args...);
    Log::Error("[Trunel] {0}", message);
    return message;
}

} // namespace Trunel
