#pragma once

#include "kernel/log/ILogHelper.h"
#include "kernel/util/TextUtil.h"

#include <memory>

namespace Trunel {

/// The logging front of the runtime and the scripts. Any thread may log; without a helper every call does nothing.
/// A message alone is logged as it stands, and one with arguments is a format for TextUtil::Format.
class Log {
public:
    /// Installs the device's helper, which keeps the log file.
    static void InitLogger(const std::optional<ValueMap>& configs);
    [[noreturn]] static void InitEditorLog(std::string_view logName);
    /// Stops the helper that it replaces. Null leaves none.
    static void SetHelper(std::shared_ptr<ILogHelper> helper);
    static bool HasHelper() { return GetHelper() != nullptr; }

    /// The runtime writes no debug output.
    template <class... Args>
    static void Debug(const Args&...)
    {
    }
    template <class... Args>
    static void Info(std::string_view message, const Args&... args)
    {
        Write(&ILogHelper::Info, message, args...);
    }
    template <class... Args>
    static void Warning(std::string_view message, const Args&... args)
    {
        Write(&ILogHelper::Warning, message, args...);
    }
    template <class... Args>
    static void Error(std::string_view message, const Args&... args)
    {
        Write(&ILogHelper::Error, message, args...);
    }
    /// Throws QoException when a helper is installed, and returns when none is.
    template <class... Args>
    static void Fatal(std::string_view message, const Args&... args)
    {
        Write(&ILogHelper::Fatal, message, args...);
    }

    static void Flush() { Forward(&ILogHelper::Flush); }
    static void Stop() { Forward(&ILogHelper::Stop); }
    static void Update() { Forward(&ILogHelper::Update); }
    static void ClearOldLogFiles() { Forward(&ILogHelper::ClearOldLogFiles); }

private:
    static std::shared_ptr<ILogHelper> GetHelper();
    static void Forward(void (ILogHelper::*operation)());

    template <class... Args>
    static void Write(void (ILogHelper::*level)(std::string_view), std::string_view message, const Args&... args)
    {
        const std::shared_ptr<ILogHelper> helper = GetHelper();
        if (!helper)
            return;
        if constexpr (sizeof...(Args) == 0)
            (*helper.*level)(message);
        else
            (*helper.*level)(TextUtil::Format(message, args...));
    }
};

} // namespace Trunel
