/*
 * Queues web requests and runs a limited number at once. A request becomes a task, waits in
 * m_WaitTasks, moves to m_RequestingTasks when a slot is free, and is updated there until it
 * completes. RequestResource also enters its task in a table by URL, so later callers can join it.
 * Callbacks may start requests or destroy the manager, so tasks leave the containers before
 * callbacks run, and the loops watch m_Lifetime.
 */
#include "net/http/WebRequestManager.h"

#include "kernel/config/ConfigComponent.h"

namespace Trunel {

WebRequestManager::WebRequestManager(int maxWebRequestCount, WebRequestCallbacks httpGetCallbacks,
                                     WebRequestCallbacks httpPostCallbacks)
    : m_MaxWebRequestCount(maxWebRequestCount),
      m_HttpGetCallbacks(std::move(httpGetCallbacks)),
      m_HttpPostCallbacks(std::move(httpPostCallbacks))
{
    InitHttpConfig();
}

void WebRequestManager::InitHttpConfig()
{
    // The member's present value is the fallback when the setting is absent.
    m_DefaultHttpRequestTimeoutSec =
        GameConfig::GetInt("Game.txt", "Http", "TimeoutSec", m_DefaultHttpRequestTimeoutSec);
}

void WebRequestManager::HttpGet(std::string url, std::optional<HttpHeaders> header, int timeoutSec,
                                WebRequestCallbacks callbacks, UserData userData)
{
    Pooled<WebRequestTask> task = WebRequestTask::Get(std::move(url));
    task->SetHeader(std::move(header));
    // A time-out of 5 is used as it is; 0 or -1 gives the default.
    task->SetTimeoutSec(timeoutSec > 0 ? timeoutSec : m_DefaultHttpRequestTimeoutSec);
    task->SetTaskCallbacks(m_HttpGetCallbacks);
    Enqueue(std::move(task), std::move(callbacks), std::move(userData));
}

void WebRequestManager::HttpPost(std::string url, std::optional<HttpHeaders> header, std::string form, int timeoutSec,
                                 WebRequestCallbacks callbacks, UserData userData)
{
    Pooled<WebRequestTask> task = WebRequestTask::Post(std::move(url), std::move(form));
    task->SetHeader(std::move(header));
    task->SetTimeoutSec(timeoutSec > 0 ? timeoutSec : m_DefaultHttpRequestTimeoutSec);
    task->SetTaskCallbacks(m_HttpPostCallbacks);
    Enqueue(std::move(task), std::move(callbacks), std::move(userData));
}

void WebRequestManager::RequestResource(const std::string& url, WebRequestCallbacks callbacks, UserData userData)
{
    // Joining adds a callback to the task under way and takes no further place in the queue.
    if (const auto found = m_RequestResourceTasks.find(url); found != m_RequestResourceTasks.end()) {
        found->second->AddWebRequestCallbackInfo(std::move(callbacks), std::move(userData));
        return;
    }
    Pooled<WebRequestTask> task = WebRequestTask::Get(url);
    // The table holds a plain pointer while the queues own the task. It is entered before Enqueue,
    // which may finish the task inside the call; entered afterwards, the pointer could outlive it.
    // Requests without a URL are not shared.
    if (!url.empty())
        m_RequestResourceTasks.emplace(url, task.get());
    Enqueue(std::move(task), std::move(callbacks), std::move(userData));
}

void WebRequestManager::Update()
{
    const Lifetime::Watcher manager = m_Lifetime.Watch();
    // What starts meanwhile is appended and waits for the next frame, so a chain of quick requests can't hold this one.
    std::ptrdiff_t index = 0;
    // With A, B and C running, left is 3. If B completes it is erased, index stays at 1 and now
    // means C, and a newly started D at the end is not reached in this frame.
    for (std::size_t left = m_RequestingTasks.size(); left > 0; --left) {
        const auto running = m_RequestingTasks.begin() + index;
        (*running)->Update();
        if (!(*running)->IsComplete()) {
            ++index;
            continue;
        }
        // Moved out and erased before the callbacks, which may add to the vector and so invalidate
        // the iterator.
        Pooled<WebRequestTask> task = std::move(*running);
        m_RequestingTasks.erase(running);
        OnWebRequestTaskComplete(std::move(task));
        if (manager.IsAlive())
            CheckRequestNextTask();
        // Asked again because CheckRequestNextTask can run callbacks too; once the manager is
        // gone, no member may be touched.
        if (!manager.IsAlive())
            return;
    }
}

void WebRequestManager::Enqueue(Pooled<WebRequestTask> task, WebRequestCallbacks callbacks, UserData userData)
{
    // Attached before the task can start, since it may complete inside CheckRequestNextTask.
    task->AddWebRequestCallbackInfo(std::move(callbacks), std::move(userData));
    m_WaitTasks.push_back(std::move(task));
    CheckRequestNextTask();
}

// Starts waiting tasks in order of arrival while slots are free. With a limit of 10 and 9 running,
// one more starts; a limit of 0 starts none.
void WebRequestManager::CheckRequestNextTask()
{
    const Lifetime::Watcher manager = m_Lifetime.Watch();
    // Counted afresh each time: the callbacks of a task that fails at once may have filled the slots.
    while (manager.IsAlive() && !m_WaitTasks.empty() && std::ssize(m_RequestingTasks) < m_MaxWebRequestCount) {
        Pooled<WebRequestTask> task = std::move(m_WaitTasks.front());
        m_WaitTasks.pop_front();
        task->Start(m_Client);
        // A task that is over as soon as it starts is answered here and takes no slot, so the loop
        // goes on to the next.
        if (task->IsComplete())
            OnWebRequestTaskComplete(std::move(task));
        else
            m_RequestingTasks.push_back(std::move(task));
    }
}

void WebRequestManager::OnWebRequestTaskComplete(Pooled<WebRequestTask> task)
{
    // Out of the table first: a callback may ask for the same URL again.
    m_RequestResourceTasks.erase(task->GetUrl());
    // The task is owned by this call, so it lasts until its callbacks have run, even if one of
    // them destroys the manager.
    task->RunWebRequestCallbacks();
}

} // namespace Trunel
