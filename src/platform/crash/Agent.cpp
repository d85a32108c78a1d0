/*
 * Gathers facts about the player and keeps them ready as the opening text of two kinds of report.
 * Each setter stores its value and calls Publish, which rebuilds that text and hands it to
 * ExceptionReports and to FatalErrors. Nothing is published until InitWithAppId has chosen the
 * path prefix, but values set earlier are kept and go out then. Exceptions arrive through a
 * console listener, crashes through FatalErrors.
 */
#include "platform/crash/Agent.h"

#include "platform/base/File.h"
#include "platform/crash/FatalErrors.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Host.h"

#include <fmt/chrono.h>

#include <atomic>
#include <mutex>
#include <set>

#include <unistd.h>

namespace Trunel::Crash {
namespace {

/// Their names begin with the time of their run.
void RemoveOldReports(const std::filesystem::path& folder)
{
    // The set sorts the paths, and with the time in front the oldest come first. With 35 files and
    // a limit of 32, the first three go.
    const std::set<std::filesystem::path> reports{std::filesystem::directory_iterator(folder), {}};
    auto oldest = reports.begin();
    for (std::size_t count = reports.size(); count > Agent::KeptReports; --count)
        std::filesystem::remove(*oldest++);
}

} // namespace

/// The part of the agent that any thread reaches, through the console.
class Agent::ExceptionReports {
public:
    // Atomic because Write reads it after letting go of the lock.
    std::atomic<bool> IsDebugMode = false;

    void Prepare(std::string pathPrefix, std::string preamble)
    {
        const std::scoped_lock lock(m_Lock);
        m_PathPrefix = std::move(pathPrefix);
        m_Preamble = std::move(preamble);
    }

    /// The trace, a script's traceback for one, goes with the error: the same error from elsewhere is another report.
    void Write(std::string_view message, std::string_view trace, std::string_view stackTrace)
    {
        const std::string error = trace.empty() ? std::string(message) : fmt::format("{}\n{}", message, trace);
        std::unique_lock lock(m_Lock);
        // The order matters. An error that comes before there is a path is not remembered, so it
        // can still be reported later. The size is checked before the insertion, so the set never
        // outgrows the limit.
        if (m_PathPrefix.empty() || m_Errors.size() == MaxExceptionReports || !m_Errors.emplace(error).second)
            return;
        // The set already holds this error, so the numbers run from 1 to MaxExceptionReports.
        const std::string path = fmt::format("{}-exception-{}.txt", m_PathPrefix, m_Errors.size());
        const std::string report = fmt::format("{}Error: {}\nStack:\n{}\n", m_Preamble, error, stackTrace);
        // Path and report are local copies by now, so other threads need not wait for the disk or
        // the console.
        lock.unlock();

        try {
            File::WriteAll(path, AsBytes(report));
            if (IsDebugMode)
                Engine::Console::Info(fmt::format("[Crash] Wrote {}", path));
        } catch (const std::system_error& failure) {
            Engine::Console::Warning(fmt::format("[Crash] {}", failure.what()));
        }
    }

private:
    std::mutex m_Lock;
    std::string m_PathPrefix;
    std::string m_Preamble;
    // Never cleared, not even by Prepare, so the limit and the check for repeats hold across
    // changes of the preamble.
    std::set<std::string> m_Errors;
};

Agent& Agent::Get()
{
    return Engine::Host::Service<Agent>();
}

Agent::Agent() : m_ExceptionReports(std::make_shared<ExceptionReports>()) {}

Agent::~Agent()
{
    Engine::Console::RemoveListener(this);
    FatalErrors::Release();
}

void Agent::ConfigDebugMode(bool isOn)
{
    m_ExceptionReports->IsDebugMode = isOn;
}

void Agent::InitWithAppId(std::string appId)
{
    const std::filesystem::path folder = Engine::Host::Get().GetOptions().PersistentDataPath / "CrashReports";
    try {
        std::filesystem::create_directories(folder);
        RemoveOldReports(folder);
    } catch (const std::system_error& failure) {
        // A failure here is only a warning: the handlers below are still set up.
        Engine::Console::Warning(fmt::format("[Crash] {}", failure.what()));
    }
    m_AppId = std::move(appId);
    // In UTC; the process id separates runs that start within the same second.
    m_PathPrefix = folder / fmt::format("{:%Y%m%d-%H%M%S}-{}", fmt::gmtime(std::time(nullptr)), getpid());
    // The prefix must be set before this, or Publish returns at once. It comes before Catch so
    // that the first signal caught finds a draft.
    Publish();
    FatalErrors::Catch();
}

void Agent::EnableExceptionHandler()
{
    // Removing first keeps a second call from adding a second listener.
    Engine::Console::RemoveListener(this);
    // The agent's address is only the key. The listener shares ownership of the reports and never
    // touches the agent, whose other members belong to the main thread.
    Engine::Console::AddListener(this,
                                 [reports = m_ExceptionReports](auto message, auto stackTrace, auto type, auto trace) {
                                     if (type == Engine::LogType::Exception)
                                         reports->Write(message, trace, stackTrace);
                                 });
}

void Agent::SetUserId(std::string userId)
{
    m_UserId = std::move(userId);
    Publish();
}

void Agent::SetScene(int sceneTag)
{
    m_SceneTag = sceneTag;
    Publish();
}

void Agent::AddSceneData(const std::string& key, std::string value)
{
    m_SceneData[key] = std::move(value);
    Publish();
}

void Agent::Publish()
{
    if (m_PathPrefix.empty())
        return;
    std::string preamble = fmt::format("App: {}\nUser: {}\nScene: {}\n", m_AppId, m_UserId, m_SceneTag);
    for (const auto& [key, value] : m_SceneData)
        preamble += fmt::format("Data: {} = {}\n", key, value);
    // This call copies the preamble, so it has to precede the one that moves it away.
    m_ExceptionReports->Prepare(m_PathPrefix, preamble);
    FatalErrors::Prepare(m_PathPrefix + "-crash.txt", std::move(preamble));
}

} // namespace Trunel::Crash
