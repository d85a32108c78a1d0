#pragma once

#include "platform/base/ThreadPool.h"
#include "platform/engine/core/Host.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <unordered_map>

namespace Trunel::Engine {

/// What a task's work returned, or threw.
template <class T>
class TaskResult {
public:
    /// Hands over the value, or throws what the work threw.
    T Take()
    {
        if (m_Error)
            std::rethrow_exception(m_Error);
        return std::move(*m_Value);
    }

private:
    friend class Tasks;
    std::optional<T> m_Value;
    std::exception_ptr m_Error;
};

/// Work on the engine's thread pool that resumes on the main thread.
class Tasks {
public:
    /// Calls `work()` on a pool thread and then `resume(TaskResult<T>&)` on the main thread, early in a later frame.
    /// `work` owns what it reads, and touches no engine object. `resume` never leaves the main thread, and is
    /// dropped uncalled when the host goes first.
    template <class Work, class Resume>
    static void Run(Work work, Resume resume)
    {
        auto result = std::make_shared<TaskResult<std::invoke_result_t<Work&>>>();
        // The worker's pointer owns nothing, so the result always dies on the main thread.
        Host::Service<Tasks>().Start(
            [work = std::move(work), result = result.get()]() mutable {
                try {
                    result->m_Value.emplace(work());
                } catch (...) {
                    result->m_Error = std::current_exception();
                }
            },
            [resume = std::move(resume), result]() mutable { resume(*result); });
    }

    /// Calls `resume()` early in the next frame, with no work before it.
    static void NextFrame(std::function<void()> resume);

    /// How many tasks have not resumed yet.
    static std::size_t GetPendingCount();

private:
    friend class Host;

    void Start(std::function<void()> work, std::function<void()> resume);
    void MarkFinished(std::uint64_t ticket);
    void ResumeFinished();
    void Shutdown();

    std::unordered_map<std::uint64_t, std::function<void()>> m_Waiting;
    std::uint64_t m_LastTicket = 0;
    bool m_IsShutDown = false;

    std::mutex m_FinishedLock;
    std::vector<std::uint64_t> m_Finished;

    std::unique_ptr<ThreadPool> m_Pool;
};

} // namespace Trunel::Engine
