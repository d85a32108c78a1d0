#pragma once

#include <map>
#include <memory>
#include <string>

namespace Trunel::Crash {

/// Writes what it has been told about the player, with the error and a stack trace, to a file in the data directory's
/// "CrashReports". It sends nothing, and copies nothing from the log. One per engine; main thread only.
class Agent {
public:
    /// An exception that comes back in every frame is reported once, and a run reports only so many different ones.
    static constexpr std::size_t MaxExceptionReports = 8;
    /// Of earlier runs.
    static constexpr std::size_t KeptReports = 32;

    static Agent& Get();

    Agent();
    ~Agent();
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    /// In debug mode the console names the file of each exception's report.
    void ConfigDebugMode(bool isOn);
    /// From here on a crash of the process is reported.
    void InitWithAppId(std::string appId);
    /// From here on so is an exception that nobody handled before it reached the engine.
    void EnableExceptionHandler();

    void SetUserId(std::string userId);
    void SetScene(int sceneTag);
    /// A key keeps its latest value.
    void AddSceneData(const std::string& key, std::string value);

private:
    class ExceptionReports;

    void Publish();

    std::string m_AppId;
    std::string m_UserId;
    int m_SceneTag = 0;
    std::map<std::string, std::string> m_SceneData;
    /// How the paths of this run's reports begin; empty before InitWithAppId.
    std::string m_PathPrefix;
    std::shared_ptr<ExceptionReports> m_ExceptionReports;
};

} // namespace Trunel::Crash
