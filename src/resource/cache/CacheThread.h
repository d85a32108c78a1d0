#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Trunel {

/// How a read or a write of one cache file has ended.
struct CacheResult {
    std::string FullCachePath;
    /// What was read.
    Bytes Data;
    NullableString ErrorMessage;

    bool IsSuccess() const { return !ErrorMessage; }
};

/// One of the disk cache's two threads. It starts its jobs in the order of their arrival, gives each running job one
/// step in turn, and keeps the results for the main thread. It sleeps while there is nothing to do.
class CacheThread {
public:
    /// Does one step, and gives a result when that was the last. It must not throw.
    using Job = std::function<std::optional<CacheResult>()>;

    explicit CacheThread(std::string_view name) : m_Name(name) {}

    /// A thread starts only once.
    void Start(int maxRunningCount);
    /// Waits for the step in progress. The other jobs are dropped, without results.
    void Stop();

    void Post(Job job);
    std::vector<CacheResult> TakeResults();

private:
    void Run(const std::stop_token& stop, int maxRunningCount);
    /// Steps a job, and tells whether it has ended.
    bool Step(Job& job);

    std::string_view m_Name;
    bool m_HasStarted = false;

    std::mutex m_ThreadLock;
    std::condition_variable_any m_JobPosted;
    std::deque<Job> m_WaitJobs;
    std::vector<CacheResult> m_Results;

    // Last, so that it is joined before the rest goes.
    std::jthread m_Thread;
};

using ThreadCacheStreamAssetReader = CacheThread;
using ThreadCacheStreamAssetWriter = CacheThread;

} // namespace Trunel
