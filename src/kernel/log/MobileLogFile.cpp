#include "kernel/log/MobileLogFile.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/Log.h"
#include "kernel/util/LogUtil.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Console.h"

#include <algorithm>
#include <array>

namespace Trunel {
namespace {

constexpr int DefaultCacheOldLogFileNum = 30;
constexpr std::chrono::milliseconds FileServicePollInterval{10};

/// Year to second of "Logs/Mobile-2024.05.17-08.30.00.log". What is not there reads as 0.
std::array<int, 6> GetLogDate(const std::string& path)
{
    std::array<int, 6> date{};
    const std::vector<std::string> parts = Strings::Split(path, '-');
    for (std::size_t half = 0; half < 2 && parts.size() >= 3; ++half) {
        const std::vector<std::string> pieces = Strings::Split(parts[1 + half], '.');
        for (std::size_t i = 0; i < 3 && pieces.size() >= 3; ++i)
            date[3 * half + i] = Strings::TryParseInt(pieces[i]).value_or(0);
    }
    return date;
}

} // namespace

MobileLogFile::MobileLogFile()
    : m_LogFilePath(TextUtil::Format("Logs/Mobile-{0}.log", LogUtil::FormatLocalTime("%Y.%m.%d-%H.%M.%S"))),
      m_FullLogFilePath(TextUtil::Format("{0}/{1}", Engine::Application::GetPersistentDataPath(), m_LogFilePath))
{
}

void MobileLogFile::Start()
{
    const std::scoped_lock lock(m_ThreadLock);
    if (m_WriteLogFileThread.joinable())
        return Log::Error("[Trunel] MobileLogFile Thread Has Started!");
    m_ThreadRun = true;
    m_WriteLogFileThread = std::thread(&MobileLogFile::Run, this);
}

void MobileLogFile::AddLog(std::string_view log)
{
    std::string line = TextUtil::Format("[{0}] {1}\n", LogUtil::FormatLocalTime("%F %T.", 4), log);
    const std::scoped_lock lock(m_ThreadLock);
    if (!m_ThreadRun)
        return;
    m_CacheLogs.push_back(std::move(line));
    m_WakeWriter.notify_one();
}

void MobileLogFile::Flush()
{
    const std::scoped_lock lock(m_ThreadLock);
    if (!m_ThreadRun || !FindFileService())
        return;
    while (!m_CacheLogs.empty())
        WriteOldestLine();
    m_FileManager->Flush(m_LogFilePath);
}

void MobileLogFile::Stop()
{
    // The deletion is short, and a short run should prune the folder like any other.
    m_DeleteLogFileThread = {};
    {
        const std::scoped_lock lock(m_ThreadLock);
        Flush();
        m_ThreadRun = false;
        m_WakeWriter.notify_one();
    }
    if (m_WriteLogFileThread.joinable())
        m_WriteLogFileThread.join();
}

void MobileLogFile::ClearOldLogFiles()
{
    if (m_DeleteLogFileThreadRun)
        return Log::Error("[Trunel] MobileLogFile Delete Log Thread Has Started!");
    const int keepCount = GameConfig::GetInt("Log.txt", "Log", "CacheLogNum", DefaultCacheOldLogFileNum);
    const std::shared_ptr<FileManager> files = FileComponent::FindFileManager();
    if (keepCount < 1 || !files)
        return;
    // This run's file counts among those kept, so it has to exist by now.
    Flush();
    m_DeleteLogFileThreadRun = true;
    m_DeleteLogFileThread = std::jthread([this, files, keepCount] {
        Engine::Guarded([&] { DeleteOldLogFiles(*files, keepCount); });
        m_DeleteLogFileThreadRun = false;
    });
}

void MobileLogFile::Run()
{
    while (true) {
        // Taken anew for each line, so that a thread that logs waits for one append at most.
        std::unique_lock lock(m_ThreadLock);
        if (!m_ThreadRun)
            break;
        if (!FindFileService())
            m_WakeWriter.wait_for(lock, FileServicePollInterval);
        else if (m_CacheLogs.empty())
            m_WakeWriter.wait(lock);
        else
            WriteOldestLine();
    }
    if (m_FileManager) {
        m_FileManager->SetIsLock(m_LogFilePath, false);
        m_FileManager->CloseFile(m_LogFilePath);
    }
}

bool MobileLogFile::FindFileService()
{
    if (!m_FileManager)
        m_FileManager = FileComponent::FindFileManager();
    return m_FileManager != nullptr;
}

void MobileLogFile::WriteOldestLine()
{
    const std::string line = std::move(m_CacheLogs.front());
    m_CacheLogs.pop_front();
    try {
        m_FileManager->AppendFileString(m_LogFilePath, line);
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch)
        // A full disk costs the line, which the console has had. Reporting it would only queue another.
    }
    // Asked until it holds: a close on another thread may come between the append and the lock.
    if (!m_IsFileLocked) {
        m_FileManager->SetIsLock(m_LogFilePath, true);
        m_IsFileLocked = m_FileManager->IsLock(m_LogFilePath);
    }
}

void MobileLogFile::DeleteOldLogFiles(FileManager& files, int keepCount) const
{
    std::vector<std::string> paths = files.ListFiles("Logs").value_or(std::vector<std::string>());
    std::ranges::sort(paths, {}, GetLogDate);
    for (std::ptrdiff_t i = 0; i < std::ssize(paths) - keepCount; ++i) {
        if (paths[i] != m_LogFilePath)
            files.DeleteFile(paths[i]);
    }
}

} // namespace Trunel
