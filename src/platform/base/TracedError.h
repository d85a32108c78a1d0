#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Trunel {

/// An error whose message stays short for those who show it or pass it on, with a trace of where it began beside it,
/// such as a script's traceback, for the crash report.
class TracedError : public std::runtime_error {
public:
    explicit TracedError(const std::string& message, std::string trace = {})
        : std::runtime_error(message),
          m_Trace(trace.empty() ? nullptr : std::make_shared<const std::string>(std::move(trace)))
    {
    }
    explicit TracedError(const char* message) : TracedError(std::string(message)) {}

    /// Empty when there is none.
    std::string_view GetTrace() const noexcept { return m_Trace ? std::string_view(*m_Trace) : std::string_view(); }

private:
    // Shared, so that copying the error, as throwing does, cannot fail.
    std::shared_ptr<const std::string> m_Trace;
};

} // namespace Trunel
