#include "platform/engine/core/Console.h"

#include "platform/base/StackTrace.h"
#include "platform/base/TracedError.h"
#include "platform/base/TypeName.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Trunel::Engine {
namespace {

using Listeners = std::vector<std::pair<const void*, Console::Listener>>;

std::mutex s_ListenersLock;
// Never destroyed: the destructor of another static may still log, or remove its listener.
union LastingListeners {
    constexpr LastingListeners() : Current() {}
    ~LastingListeners() {}
    std::shared_ptr<const Listeners> Current;
};
constinit LastingListeners s_Listeners;
std::atomic<bool> s_Echo = true;

template <class Change>
void ChangeListeners(Change change)
{
    // Declared before the lock: dropping the last copy of a listener may log.
    std::shared_ptr<const Listeners> previous;
    const std::scoped_lock lock(s_ListenersLock);
    Listeners listeners = s_Listeners.Current ? *s_Listeners.Current : Listeners();
    change(listeners);
    previous = std::exchange(s_Listeners.Current, std::make_shared<const Listeners>(std::move(listeners)));
}

std::shared_ptr<const Listeners> CurrentListeners()
{
    const std::scoped_lock lock(s_ListenersLock);
    return s_Listeners.Current;
}

} // namespace

void Console::Exception(const std::exception& error)
{
    // The line on standard output keeps to the message; the trace is for the listeners that keep reports.
    const auto* traced = dynamic_cast<const TracedError*>(&error);
    Write(LogType::Exception, Describe(error), traced ? traced->GetTrace() : std::string_view());
}

void Console::Write(LogType type, std::string_view message)
{
    Write(type, message, {});
}

void Console::Write(LogType type, std::string_view message, std::string_view trace)
{
    if (s_Echo) {
        // One write per line keeps the lines of different threads apart.
        const std::string line = fmt::format("{}\n", message);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

    const std::shared_ptr<const Listeners> listeners = CurrentListeners();
    if (!listeners)
        return;
    std::string stackTrace;
    if (type != LogType::Info) {
        for (const StackFrame& frame : CaptureStackTrace(1))
            stackTrace += fmt::format("{}  at {}:{}", stackTrace.empty() ? "" : "\n", frame.Scope, frame.Function);
    }
    for (const auto& [key, listener] : *listeners)
        listener(message, stackTrace, type, trace);
}

void Console::AddListener(const void* key, Listener listener)
{
    ChangeListeners([&](Listeners& listeners) { listeners.emplace_back(key, std::move(listener)); });
}

void Console::RemoveListener(const void* key)
{
    ChangeListeners([&](Listeners& listeners) { std::erase_if(listeners, [&](auto& l) { return l.first == key; }); });
}

void Console::SetEcho(bool echo)
{
    s_Echo = echo;
}

} // namespace Trunel::Engine
