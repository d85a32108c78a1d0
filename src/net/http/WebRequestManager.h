#pragma once

#include "net/http/WebRequestTask.h"

#include <deque>

namespace Trunel {

/// The queue of HTTP requests: first come, first served, and only so many at once. Nothing is retried.
/// A callback may ask again, or destroy the manager; what it then still holds is never answered.
class WebRequestManager {
public:
    /// The two pairs of callbacks hear of every GET and of every POST, after its caller.
    WebRequestManager(int maxWebRequestCount, WebRequestCallbacks httpGetCallbacks,
                      WebRequestCallbacks httpPostCallbacks);

    void HttpGet(std::string url, std::optional<HttpHeaders> header, int timeoutSec, WebRequestCallbacks callbacks,
                 UserData userData);
    void HttpPost(std::string url, std::optional<HttpHeaders> header, std::string form, int timeoutSec,
                  WebRequestCallbacks callbacks, UserData userData);
    void RequestResource(const std::string& url, WebRequestCallbacks callbacks, UserData userData);

    /// Neither starts nor stops anything by itself.
    void SetMaxWebRequestCount(int maxWebRequestCount) { m_MaxWebRequestCount = maxWebRequestCount; }

    void Update();

private:
    void InitHttpConfig();
    void Enqueue(Pooled<WebRequestTask> task, WebRequestCallbacks callbacks, UserData userData);
    void CheckRequestNextTask();
    void OnWebRequestTaskComplete(Pooled<WebRequestTask> task);

    int m_MaxWebRequestCount;
    int m_DefaultHttpRequestTimeoutSec = 30;
    WebRequestCallbacks m_HttpGetCallbacks;
    WebRequestCallbacks m_HttpPostCallbacks;

    HttpClient m_Client;
    std::vector<Pooled<WebRequestTask>> m_RequestingTasks;
    std::deque<Pooled<WebRequestTask>> m_WaitTasks;
    /// The downloads, waiting or running, that a caller can join.
    StringMap<WebRequestTask*> m_RequestResourceTasks;
    Lifetime m_Lifetime;
};

} // namespace Trunel
