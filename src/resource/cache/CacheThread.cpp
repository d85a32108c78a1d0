#include "resource/cache/CacheThread.h"

#include "kernel/log/Log.h"

#include <list>

namespace Trunel {

void CacheThread::Start(int maxRunningCount)
{
    if (std::exchange(m_HasStarted, true)) {
        Log::Error("[Trunel] {0} Thread Has Started!", m_Name);
        return;
    }
    m_Thread = std::jthread([this, maxRunningCount](const std::stop_token& stop) { Run(stop, maxRunningCount); });
}

void CacheThread::Stop()
{
    m_Thread = {};
    m_WaitJobs.clear();
}

void CacheThread::Post(Job job)
{
    const std::scoped_lock lock(m_ThreadLock);
    m_WaitJobs.push_back(std::move(job));
    m_JobPosted.notify_one();
}

std::vector<CacheResult> CacheThread::TakeResults()
{
    const std::scoped_lock lock(m_ThreadLock);
    return std::exchange(m_Results, {});
}

void CacheThread::Run(const std::stop_token& stop, int maxRunningCount)
{
    std::list<Job> running;
    while (true) {
        {
            std::unique_lock lock(m_ThreadLock);
            m_JobPosted.wait(lock, stop, [&] { return !running.empty() || !m_WaitJobs.empty(); });
            if (stop.stop_requested())
                return;
            for (; !m_WaitJobs.empty() && std::ssize(running) < maxRunningCount; m_WaitJobs.pop_front())
                running.push_back(std::move(m_WaitJobs.front()));
        }
        running.remove_if([this](Job& job) { return Step(job); });
    }
}

bool CacheThread::Step(Job& job)
{
    std::optional<CacheResult> result = job();
    if (!result)
        return false;
    const std::scoped_lock lock(m_ThreadLock);
    m_Results.push_back(std::move(*result));
    return true;
}

} // namespace Trunel
