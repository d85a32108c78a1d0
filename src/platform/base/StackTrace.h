#pragma once

#include <string>
#include <vector>

namespace Trunel {

struct StackFrame {
    /// The class or namespace of the function; the program or library for a function that has no public name.
    std::string Scope;
    /// The function's name, or else its offset in the program, which addr2line resolves.
    std::string Function;
};

/// The caller's stack, innermost first, without its `skip` innermost frames.
std::vector<StackFrame> CaptureStackTrace(int skip);

} // namespace Trunel
