/*
 * Carries one HTTP request from its making to the answers for everyone who waits on it. Get or
 * Post fills a pooled task, Start hands the request to the client, and Update polls the future
 * until the result moves the state to Success or Failure. These steps only record the outcome, so
 * RunWebRequestCallbacks has to follow once the task is complete.
 */
#include "net/http/WebRequestTask.h"

#include "kernel/log/Log.h"
#include "platform/base/net/Url.h"

namespace Trunel {

Pooled<WebRequestTask> WebRequestTask::Get(std::string url)
{
    Pooled<WebRequestTask> task = ReferencePool::Acquire<WebRequestTask>();
    task->m_Url = std::move(url);
    return task;
}

Pooled<WebRequestTask> WebRequestTask::Post(std::string url, std::string form)
{
    Pooled<WebRequestTask> task = Get(std::move(url));
    task->m_RequestMethod = WebRequestMethod::Post;
    task->m_Form = std::move(form);
    return task;
}

void WebRequestTask::AddWebRequestCallbackInfo(WebRequestCallbacks callbacks, UserData userData)
{
    m_WebRequestCallbackInfos.push_back({std::move(callbacks), std::move(userData)});
}

void WebRequestTask::Start(HttpClient& client)
{
    if (m_Url.empty()) {
        m_ErrorMessage = "Web Request Erorr: Url is null!";
        Log::Error("[Trunel] {0}", m_ErrorMessage);
        m_State = WebRequestState::Failure;
        return;
    }
    try {
        m_EngineWebRequest = client.Send(CreateWebRequest());
        m_State = WebRequestState::Requesting;
    } catch (const std::exception& error) {
        DoRequestFailure(error.what());
    }
}

void WebRequestTask::Update()
{
    if (m_State != WebRequestState::Requesting ||
        m_EngineWebRequest.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taking the result uses the future up. Both branches below leave Requesting, so a later
    // Update returns early and does not touch it again.
    HttpResult result = m_EngineWebRequest.get();
    if (result.Error)
        DoRequestFailure(std::move(*result.Error));
    else
        DoRequestSuccess(std::move(result.Body));
}

void WebRequestTask::RunWebRequestCallbacks()
{
    // The task's own callbacks run once per caller, with that caller's user data, so a download
    // joined by two callers is reported to them twice.
    AnswerAll(m_WebRequestCallbackInfos, [this](const WebRequestCallbackInfo& caller) {
        Engine::Guarded([&] { Answer(caller.Callbacks, caller); });
        Answer(m_TaskCallbacks, caller);
    });
}

// Moves the form and the headers out of the task, so it can build the request only once.
HttpRequest WebRequestTask::CreateWebRequest()
{
    HttpRequest request{.Url = m_Url, .TimeoutSec = m_TimeoutSec};
    if (m_RequestMethod == WebRequestMethod::Post)
        request.Body = m_Header ? std::move(m_Form) : Url::EncodeForm(m_Form);
    if (m_Header)
        request.Headers = std::move(*m_Header);
    return request;
}

void WebRequestTask::DoRequestSuccess(Bytes body)
{
    m_ResultData = std::move(body);
    m_State = WebRequestState::Success;
}

void WebRequestTask::DoRequestFailure(std::string errorMessage)
{
    m_ErrorMessage = std::move(errorMessage);
    Log::Error("[Trunel] Web Request {0} {1} Error: {2}", m_RequestMethod == WebRequestMethod::Post ? "Post" : "Get",
               m_Url, m_ErrorMessage);
    m_State = WebRequestState::Failure;
}

void WebRequestTask::Answer(const WebRequestCallbacks& callbacks, const WebRequestCallbackInfo& caller) const
{
    // Whatever is not Success counts as a failure here, so the task must be complete before anyone
    // is answered.
    if (m_State == WebRequestState::Success)
        Call(callbacks.OnSuccess, m_Url, m_ResultData, caller.GetDuration(), caller.UserData);
    else
        Call(callbacks.OnFailure, m_Url, m_ErrorMessage, caller.UserData);
}

} // namespace Trunel
