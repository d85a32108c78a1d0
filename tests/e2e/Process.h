#pragma once

#include "support/TempDir.h"

#include <optional>
#include <vector>

#include <sys/types.h>

namespace Trunel::Testing {

/// A running program, with its standard output and error collected together. Destroying it kills the program.
class Process {
public:
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// So far.
    std::string Output() const { return m_Files.Read("output"); }
    /// False when the program ends, or takes far too long, without having written the text so many times.
    [[nodiscard]] bool WaitForOutput(std::string_view text, int count = 1);

    void Signal(int signal) const;
    /// The exit status; minus the signal for a program that was killed, as one is that takes longer than so many
    /// minutes.
    int Wait(int minutes = 1);

private:
    bool HasEnded();

    TempDir m_Files;
    pid_t m_Id = 0;
    std::optional<int> m_Status;
};

int CountOccurrences(std::string_view text, std::string_view wanted);

} // namespace Trunel::Testing
