/*
 * Starts a program with its input and output tied to files in a temporary folder, and follows it
 * by polling. HasEnded is the one place that collects the exit status. Waiting, signalling and
 * destruction all rely on the status it stores.
 */
#include "e2e/Process.h"

#include "support/Wait.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trunel::Testing {

Process::Process(std::vector<std::string> command, std::string_view input)
{
    m_Files.Write("input", input);
    // The file must exist before the spawn, as the child opens it without O_CREAT.
    m_Files.Write("output", "");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (m_Files / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (m_Files / "output").c_str(), O_WRONLY | O_APPEND, 0);
    // Must follow the opening of standard output, because it copies whatever that descriptor is at
    // this point.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&m_Id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
}

bool Process::WaitForOutput(std::string_view text, int count)
{
    const auto isThere = [&] { return CountOccurrences(Output(), text) >= count; };
    // The second look catches text that was written just before the program ended.
    return WaitUntil([&] { return HasEnded() || isThere(); }) && isThere();
}

void Process::Signal(int signal) const
{
    // Once the status has been collected, the system may give the id to another process, which
    // must not be hit.
    if (!m_Status)
        kill(m_Id, signal);
}

int Process::Wait(int minutes)
{
    // Goes on after the kill until the status is collected, so the dereference below always has a
    // value.
    while (!WaitUntil([this] { return HasEnded(); })) {
        if (--minutes <= 0)
            Signal(SIGKILL);
    }
    return *m_Status;
}

bool Process::HasEnded()
{
    int status = 0;
    // An exit with 3 is stored as 3, and a death by SIGKILL as -9.
    if (!m_Status && waitpid(m_Id, &status, WNOHANG) == m_Id)
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return m_Status.has_value();
}

int CountOccurrences(std::string_view text, std::string_view wanted)
{
    int count = 0;
    // Moves on by one character, so overlapping matches count: \"aa\" is found twice in \"aaa\".
    for (std::size_t at = text.find(wanted); at != std::string_view::npos; at = text.find(wanted, at + 1))
        ++count;
    return count;
}

} // namespace Trunel::Testing
