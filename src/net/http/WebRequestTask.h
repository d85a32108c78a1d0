#pragma once

#include "kernel/core/Callers.h"
#include "kernel/core/IWebRequester.h"
#include "kernel/pool/ReferencePool.h"
#include "platform/base/net/HttpClient.h"

namespace Trunel {

enum class WebRequestMethod : std::uint8_t { Get, Post };
enum class WebRequestState : std::uint8_t { Idle, Requesting, Success, Failure };

using WebRequestCallbackInfo = Caller<WebRequestCallbacks>;

/// One request of the queue, and everyone who waits for it.
class WebRequestTask : public Poolable<WebRequestTask> {
public:
    static Pooled<WebRequestTask> Get(std::string url);
    /// Without a header map the form is percent-encoded; with one, even an empty one, it is sent as it is.
    static Pooled<WebRequestTask> Post(std::string url, std::string form);

    const std::string& GetUrl() const { return m_Url; }
    bool IsComplete() const { return m_State == WebRequestState::Success || m_State == WebRequestState::Failure; }

    void SetHeader(std::optional<HttpHeaders> header) { m_Header = std::move(header); }
    /// 0 is none.
    void SetTimeoutSec(int timeoutSec) { m_TimeoutSec = timeoutSec; }
    /// Called after each caller's own.
    void SetTaskCallbacks(WebRequestCallbacks callbacks) { m_TaskCallbacks = std::move(callbacks); }
    void AddWebRequestCallbackInfo(WebRequestCallbacks callbacks, UserData userData);

    // Either may complete the task. Neither calls anyone back.
    void Start(HttpClient& client);
    void Update();

    void RunWebRequestCallbacks();

private:
    HttpRequest CreateWebRequest();
    void DoRequestSuccess(Bytes body);
    void DoRequestFailure(std::string errorMessage);
    void Answer(const WebRequestCallbacks& callbacks, const WebRequestCallbackInfo& caller) const;

    WebRequestMethod m_RequestMethod = WebRequestMethod::Get;
    std::string m_Url;
    std::optional<HttpHeaders> m_Header;
    std::string m_Form;
    int m_TimeoutSec = 0;
    std::future<HttpResult> m_EngineWebRequest;

    std::vector<WebRequestCallbackInfo> m_WebRequestCallbackInfos;
    WebRequestCallbacks m_TaskCallbacks;

    WebRequestState m_State = WebRequestState::Idle;
    Bytes m_ResultData;
    std::string m_ErrorMessage;
};

} // namespace Trunel
