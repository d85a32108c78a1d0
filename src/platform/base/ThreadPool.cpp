/*
 * Keeps posted jobs in a queue under one lock, from which each thread takes the front job and runs
 * it unlocked.
 */
#include "platform/base/ThreadPool.h"

namespace Trunel {

ThreadPool::ThreadPool(unsigned threadCount)
{
    for (unsigned i = 0; i < threadCount; ++i)
        m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

ThreadPool::~ThreadPool()
{
    // Asks all threads to stop before any is joined. The joins happen when m_Threads, declared
    // last, is destroyed ahead of the queue and lock.
    for (std::jthread& thread : m_Threads)
        thread.request_stop();
}

void ThreadPool::Post(std::function<void()> job)
{
    {
        const std::scoped_lock lock(m_Lock);
        m_Jobs.push_back(std::move(job));
    }
    m_JobPosted.notify_one();
}

void ThreadPool::Work(const std::stop_token& stop)
{
    while (true) {
        std::unique_lock lock(m_Lock);
        m_JobPosted.wait(lock, stop, [this] { return !m_Jobs.empty(); });
        // Stopping wins over jobs still queued.
        if (stop.stop_requested())
            return;
        const std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace Trunel
