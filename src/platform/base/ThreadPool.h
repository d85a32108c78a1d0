#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Trunel {

/// Runs jobs on a fixed number of threads, starting them in the order in which they were posted.
class ThreadPool {
public:
    explicit ThreadPool(unsigned threadCount);
    /// Waits for the running jobs and drops the rest.
    ~ThreadPool();

    /// The job must not throw.
    void Post(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Lock;
    std::condition_variable_any m_JobPosted;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::jthread> m_Threads;
};

} // namespace Trunel
