#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Trunel {

class FileManager;

/// This run's log file. Any thread queues lines; a thread of its own appends them once the file service exists.
class MobileLogFile {
public:
    MobileLogFile();
    ~MobileLogFile() { Stop(); }

    const std::string& GetLogFilePath() const { return m_FullLogFilePath; }

    void Start();
    void AddLog(std::string_view log);
    /// Writes the queued lines on the calling thread.
    void Flush();
    /// Flushes, joins both threads and closes the file. Later lines are dropped.
    void Stop();

    /// Starts deleting the oldest files of the log folder, beyond the number that Log.txt says to keep.
    void ClearOldLogFiles();

private:
    void Run();
    bool FindFileService();
    void WriteOldestLine();
    void DeleteOldLogFiles(FileManager& files, int keepCount) const;

    std::string m_LogFilePath;
    std::string m_FullLogFilePath;

    // Held during an append, so that lines reach the file in order whichever thread writes them. Re-entrant, since
    // the file service reports a file that it cannot open by logging.
    std::recursive_mutex m_ThreadLock;
    std::condition_variable_any m_WakeWriter;
    std::deque<std::string> m_CacheLogs;
    std::shared_ptr<FileManager> m_FileManager;
    bool m_ThreadRun = false;
    bool m_IsFileLocked = false;

    std::thread m_WriteLogFileThread;
    std::jthread m_DeleteLogFileThread;
    std::atomic<bool> m_DeleteLogFileThreadRun = false;
};

} // namespace Trunel
