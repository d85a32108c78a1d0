/*
 * Records the calling thread's stack and names each function on it. CaptureStackTrace collects the
 * return addresses and passes each to ResolveOnce, which keeps the answers for the whole process
 * and calls Resolve for new ones. Resolve asks the dynamic linker for a symbol and splits its
 * demangled name into scope and function.
 */
#include "platform/base/StackTrace.h"

#include "platform/base/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include <dlfcn.h>
#include <execinfo.h>

namespace Trunel {
namespace {

/// "void A::B<int>::C[abi:cxx11](int) const" gives "A::B::C".
std::string QualifiedName(std::string_view signature)
{
    std::string name;
    int depth = 0;
    // A space outside brackets ends what stood before the name, so "void " is dropped. Inside
    // brackets, spaces and parentheses belong to arguments and are skipped.
    for (const char c : signature) {
        if (c == '<' || c == '[')
            ++depth;
        else if (c == '>' || c == ']')
            --depth;
        else if (depth == 0 && c == '(')
            break;
        else if (depth == 0 && c == ' ')
            name.clear();
        else if (depth == 0)
            name += c;
    }
    return name;
}

StackFrame Resolve(void* address)
{
    // Starts zeroed, so that an address dladdr does not know gives the module "?" and the whole
    // address as its offset.
    Dl_info info{};
    dladdr(address, &info);
    const std::string_view path = info.dli_fname ? info.dli_fname : "?";
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string module(path.substr(path.rfind('/') + 1));
    if (!info.dli_sname) {
        const auto offset =
            reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        return {module, fmt::format("{:#x}", offset)};
    }
    const std::string name = QualifiedName(Demangle(info.dli_sname));
    const std::size_t scope = name.rfind("::");
    if (scope == std::string::npos)
        return {module, name};
    return {name.substr(0, scope), name.substr(scope + 2)};
}

/// dladdr walks a module's whole symbol table, and a program logs from the same few places again and again.
StackFrame ResolveOnce(void* address)
{
    // Held during Resolve as well, so threads do not resolve one address twice. The frame is
    // copied out before the lock is released.
    static std::mutex lock;
    static std::unordered_map<void*, StackFrame> known;
    const std::scoped_lock guard(lock);
    const auto found = known.find(address);
    return found != known.end() ? found->second : known.emplace(address, Resolve(address)).first->second;
}

} // namespace

// Must not be inlined: the loop drops frame 0 as this function's own, and would otherwise drop the
// caller's.
[[gnu::noinline]] std::vector<StackFrame> CaptureStackTrace(int skip)
{
    std::array<void*, 32> addresses{};
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    std::vector<StackFrame> frames;
    // A negative skip counts as 0, and one beyond the stack gives an empty trace.
    for (int i = 1 + std::clamp(skip, 0, count); i < count; ++i)
        frames.push_back(ResolveOnce(addresses[i]));
    return frames;
}

} // namespace Trunel
