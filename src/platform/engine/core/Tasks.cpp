/*
 * Runs work on a pool and its continuation on the thread that calls ResumeFinished. Continuations
 * wait in m_Waiting, which no worker touches; only the ticket number crosses threads, under
 * m_FinishedLock.
 */
#include "platform/engine/core/Tasks.h"

#include "platform/engine/core/Console.h"

#include <algorithm>

namespace Trunel::Engine {

void Tasks::NextFrame(std::function<void()> resume)
{
    Host::Service<Tasks>().Start(nullptr, std::move(resume));
}

std::size_t Tasks::GetPendingCount()
{
    return Host::Service<Tasks>().m_Waiting.size();
}

void Tasks::Start(std::function<void()> work, std::function<void()> resume)
{
    if (m_IsShutDown)
        return;
    const std::uint64_t ticket = ++m_LastTicket;
    m_Waiting.emplace(ticket, std::move(resume));
    if (!work) {
        MarkFinished(ticket);
        return;
    }
    // The pool is made on first use: 16 hardware threads give 4 workers, and an unknown count of 0
    // gives 2.
    if (!m_Pool)
        m_Pool = std::make_unique<ThreadPool>(std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U));
    m_Pool->Post([this, ticket, work = std::move(work)] {
        work();
        MarkFinished(ticket);
    });
}

void Tasks::MarkFinished(std::uint64_t ticket)
{
    const std::scoped_lock lock(m_FinishedLock);
    m_Finished.push_back(ticket);
}

void Tasks::ResumeFinished()
{
    std::vector<std::uint64_t> finished;
    {
        const std::scoped_lock lock(m_FinishedLock);
        // Callbacks run without the lock, so one may call NextFrame, whose ticket then waits for
        // the next batch.
        finished.swap(m_Finished);
    }
    for (const std::uint64_t ticket : finished)
        Guarded(m_Waiting.extract(ticket).mapped());
}

void Tasks::Shutdown()
{
    m_IsShutDown = true;
    m_Pool.reset();
    m_Finished.clear();
    m_Waiting.clear();
}

} // namespace Trunel::Engine
