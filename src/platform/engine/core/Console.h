#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Trunel::Engine {

enum class LogType { Error, Assert, Warning, Info, Exception };

/// The engine's log, written to standard output. Any thread may use it, with or without a Host.
class Console {
public:
    /// Called on the thread that logs, under no lock. An info message has no stack trace. An exception's trace tells
    /// where it began, beyond what its message says, such as a script's traceback; other messages have none.
    using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type,
                                        std::string_view trace)>;

    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& error);
    static void Write(LogType type, std::string_view message);

    static void AddListener(const void* key, Listener listener);
    /// A call that another thread has already begun may end after this returns, so a listener shares ownership of
    /// what it uses.
    static void RemoveListener(const void* key);

    /// Switches the copy on standard output off or on.
    static void SetEcho(bool echo);

private:
    static void Write(LogType type, std::string_view message, std::string_view trace);
};

/// Runs code that is not the caller's own: what it throws goes to the console, and the caller carries on.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

} // namespace Trunel::Engine
