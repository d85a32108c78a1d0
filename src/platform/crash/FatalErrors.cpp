#include "platform/crash/FatalErrors.h"

#include "platform/base/TypeName.h"

#include <array>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

// WriteReport and whatever else OnSignal calls must be async-signal-safe: no allocation, no lock, no stdio.
namespace Trunel::Crash::FatalErrors {
namespace {

struct Draft {
    std::string Path;
    std::string Preamble;
};

struct FatalSignal {
    int Number;
    std::string_view Description;
};

constexpr std::array<FatalSignal, 6> FatalSignals{{
    {SIGSEGV, "SIGSEGV (invalid memory access)"},
    {SIGBUS, "SIGBUS (bus error)"},
    {SIGFPE, "SIGFPE (arithmetic error)"},
    {SIGILL, "SIGILL (illegal instruction)"},
    {SIGTRAP, "SIGTRAP (trap)"},
    {SIGABRT, "SIGABRT (abort)"},
}};

constexpr unsigned SecondsForReport = 2;

/// Owned, but by hand: once the process is dying it must not be freed.
std::atomic<const Draft*> s_Draft = nullptr;
std::atomic<bool> s_IsDying = false;
std::atomic<bool> s_IsReported = false;
std::terminate_handler s_PreviousTerminate = nullptr;

void ReplaceDraft(std::unique_ptr<const Draft> draft)
{
    // A dying thread sets the flag before it looks at the draft, so it either sees the new one or is seen here.
    const Draft* previous = s_Draft.exchange(draft.release());
    if (!s_IsDying)
        draft.reset(previous);
}

void Put(int file, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(file, text.data(), text.size());
        if (count <= 0)
            return;
        text.remove_prefix(count);
    }
}

/// As a module and an offset for addr2line: looking a name up takes the loader's lock, which _dl_find_object does not.
void PutFrame(int file, void* address)
{
    auto offset = reinterpret_cast<std::uintptr_t>(address);
    std::string_view module = "?";
    if (dl_find_object found{}; _dl_find_object(address, &found) == 0) {
        offset -= found.dlfo_link_map->l_addr;
        module = *found.dlfo_link_map->l_name ? found.dlfo_link_map->l_name : program_invocation_short_name;
    }
    std::array<char, 2 * sizeof(offset)> digits{};
    const std::string_view number(digits.data(), std::to_chars(digits.begin(), digits.end(), offset, 16).ptr);
    for (const std::string_view piece : std::initializer_list<std::string_view>{"  at ", module, ":0x", number, "\n"})
        Put(file, piece);
}

void WriteReport(const Draft& draft, std::string_view error)
{
    const int file = open(draft.Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    // The stack comes last, because walking a damaged one may be the end of us.
    Put(file, draft.Preamble);
    Put(file, "Error: ");
    Put(file, error);
    Put(file, "\nStack:\n");
    std::array<void*, 64> addresses{};
    for (void* address : std::span(addresses).first(backtrace(addresses.data(), addresses.size())))
        PutFrame(file, address);
    close(file);
}

/// The first error of the process is the one that counts. A thread with a later one only lets that report finish.
void ReportOnce(std::string_view error)
{
    if (!s_IsDying.exchange(true)) {
        if (const Draft* draft = s_Draft)
            WriteReport(*draft, error);
        s_IsReported = true;
    } else if (!s_IsReported) {
        sleep(SecondsForReport);
    }
}

void OnSignal(int number)
{
    for (const FatalSignal& fatal : FatalSignals) {
        if (fatal.Number == number)
            ReportOnce(fatal.Description);
    }
    std::signal(number, SIG_DFL);
    std::raise(number);
}

std::string DescribeCurrentException()
{
    if (!std::current_exception())
        return "std::terminate was called";
    try {
        throw;
    } catch (const std::exception& error) {
        return Describe(error);
    } catch (...) {
        return "an exception of an unknown type";
    }
}

[[noreturn]] void OnTerminate()
{
    ReportOnce(DescribeCurrentException());
    if (s_PreviousTerminate)
        s_PreviousTerminate();
    std::abort();
}

bool IsHandledBy(int number, void (*handler)(int))
{
    struct sigaction current{};
    return sigaction(number, nullptr, &current) == 0 && current.sa_handler == handler;
}

/// Somewhere for the handler to run when the main thread's stack has overflowed.
void ProvideSignalStack()
{
    static std::array<char, 64 * 1024> memory;
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = memory.data(), .ss_size = memory.size()};
        sigaltstack(&stack, nullptr);
    }
}

} // namespace

void Catch()
{
    // The first walk of a stack loads the unwinder, which allocates.
    void* address = nullptr;
    backtrace(&address, 1);
    ProvideSignalStack();

    struct sigaction action{};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    sigfillset(&action.sa_mask);
    for (const FatalSignal& fatal : FatalSignals) {
        if (IsHandledBy(fatal.Number, SIG_DFL))
            sigaction(fatal.Number, &action, nullptr);
    }
    if (std::get_terminate() != OnTerminate)
        s_PreviousTerminate = std::set_terminate(OnTerminate);
}

void Release()
{
    for (const FatalSignal& fatal : FatalSignals) {
        if (IsHandledBy(fatal.Number, OnSignal))
            std::signal(fatal.Number, SIG_DFL);
    }
    if (std::get_terminate() == OnTerminate)
        std::set_terminate(s_PreviousTerminate);
    ReplaceDraft(nullptr);
}

void Prepare(std::string path, std::string preamble)
{
    ReplaceDraft(std::make_unique<Draft>(Draft{std::move(path), std::move(preamble)}));
}

} // namespace Trunel::Crash::FatalErrors
