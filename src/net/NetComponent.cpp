#include "net/NetComponent.h"

#include "net/http/WebRequestManager.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

NetComponent::NetComponent() = default;
NetComponent::~NetComponent() = default;

template <class Args>
auto NetComponent::Raising(EventHandler<NetComponent, Args>& event)
{
    return GetLifetime().Bind([this, &event](const auto&... fields) { RaiseEvent(event, *this, fields...); });
}

void NetComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    InitWebRequestManager();
}

void NetComponent::InitWebRequestManager()
{
    m_WebRequestManager = std::make_unique<WebRequestManager>(
        m_MaxWebRequestCount, WebRequestCallbacks{Raising(HttpGetSuccess), Raising(HttpGetFailure)},
        WebRequestCallbacks{Raising(HttpPostSuccess), Raising(HttpPostFailure)});
}

void NetComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("MaxWebRequestCount", m_MaxWebRequestCount);
}

void NetComponent::OnFrame()
{
    if (m_WebRequestManager)
        m_WebRequestManager->Update();
}

void NetComponent::OnDestroyed()
{
    m_WebRequestManager.reset();
    QoComponentBase::OnDestroyed();
}

void NetComponent::HttpGet(const NullableString& url, Header header, int timeoutSec,
                           WebRequestCallbacks webRequestCallbacks, UserData userData)
{
    if (m_WebRequestManager) {
        m_WebRequestManager->HttpGet(url.value_or(""), std::move(header), timeoutSec, std::move(webRequestCallbacks),
                                     std::move(userData));
    }
}

bool NetComponent::TryHttpGet(const std::string& url, WebRequestCallbacks callbacks)
{
    if (!m_WebRequestManager)
        return false;
    HttpGet(url, {}, 0, std::move(callbacks));
    return true;
}

void NetComponent::HttpPost(const NullableString& url, Header header, const NullableString& form, int timeoutSec,
                            WebRequestCallbacks webRequestCallbacks, UserData userData)
{
    if (m_WebRequestManager) {
        m_WebRequestManager->HttpPost(url.value_or(""), std::move(header), form.value_or(""), timeoutSec,
                                      std::move(webRequestCallbacks), std::move(userData));
    }
}

void NetComponent::RequestResource(const NullableString& url, WebRequestCallbacks webRequestCallbacks,
                                   UserData userData)
{
    if (m_WebRequestManager)
        m_WebRequestManager->RequestResource(url.value_or(""), std::move(webRequestCallbacks), std::move(userData));
}

void NetComponent::SetMaxWebRequestCount(int maxWebRequestCount)
{
    m_MaxWebRequestCount = maxWebRequestCount;
    if (m_WebRequestManager)
        m_WebRequestManager->SetMaxWebRequestCount(maxWebRequestCount);
}

} // namespace Trunel
