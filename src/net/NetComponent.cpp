/*
 * Gives the game one entry to web requests, the socket and the proto schemas, each handled by a
 * manager of its own. InitComponent builds the managers and hands the first two callbacks that
 * raise this component's events; OnFrame then drives those two. The public methods pass their
 * arguments on, with null text turned into empty text, and do nothing while the manager is absent.
 * The two limits are kept here as well, so they can be set before the managers exist.
 */
#include "net/NetComponent.h"

#include "kernel/core/BaseComponent.h"
#include "net/http/WebRequestManager.h"
#include "net/proto/EditorProtoLoader.h"
#include "net/proto/ProtoManager.h"
#include "net/proto/StreamProtoLoader.h"
#include "net/socket/SocketManager.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

NetComponent::NetComponent() = default;
// Defined here, where the manager types are complete: the header merely declares them, and
// unique_ptr needs the full type to delete.
NetComponent::~NetComponent() = default;

template <class Args>
auto NetComponent::Raising(EventHandler<NetComponent, Args>& event)
{
    // Bound to the component's lifetime, because the managers hold these callbacks and they refer
    // to this and to one of its event members.
    return GetLifetime().Bind([this, &event](const auto&... fields) { RaiseEvent(event, *this, fields...); });
}

// The base comes first, then the three virtual steps, which a subclass can replace one by one.
// Each step here assigns a new manager, and that destroys the one from an earlier call.
void NetComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    InitWebRequestManager();
    InitSocketManager();
    InitProtoManager();
}

void NetComponent::InitWebRequestManager()
{
    // The order within each pair is success, then failure; the GET pair comes before the POST
    // pair.
    m_WebRequestManager = std::make_unique<WebRequestManager>(
        m_MaxWebRequestCount, WebRequestCallbacks{Raising(HttpGetSuccess), Raising(HttpGetFailure)},
        WebRequestCallbacks{Raising(HttpPostSuccess), Raising(HttpPostFailure)});
}

void NetComponent::InitSocketManager()
{
    // Matched by position. Close and error carry the same SocketEnd data, so their place in this
    // list is what tells them apart.
    m_SocketManager = std::make_unique<SocketManager>(SocketCallbacks{
        Raising(SocketStateOpen), Raising(SocketStateClose), Raising(SocketStateError), Raising(SocketReceveMessages)});
    m_SocketManager->SetSocketPacketPerFrame(m_SocketPacketPerFrame);
}

void NetComponent::InitProtoManager()
{
    m_ProtoManager = std::make_unique<ProtoManager>();
    // The loader is chosen once, when the manager is built; a later change of mode has no effect
    // until InitComponent runs again.
    if (BaseComponent::IsEditorResourceModeOn())
        m_ProtoManager->SetProtoLoader(std::make_unique<EditorProtoLoader>());
    else
        m_ProtoManager->SetProtoLoader(std::make_unique<StreamProtoLoader>());
}

void NetComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("MaxWebRequestCount", m_MaxWebRequestCount);
    fields("SocketPacketPerFrame", m_SocketPacketPerFrame);
}

void NetComponent::OnFrame()
{
    // Web answers are delivered before socket events within a frame. The socket manager is tested
    // after that, since a web callback may have led to OnDestroyed.
    if (m_WebRequestManager)
        m_WebRequestManager->Update();
    if (m_SocketManager)
        m_SocketManager->Update();
}

void NetComponent::OnDestroyed()
{
    // The managers go while the base is still up. From here on the public methods find null and do
    // nothing.
    m_WebRequestManager.reset();
    m_SocketManager.reset();
    m_ProtoManager.reset();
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
    // False means the request was not taken and the callbacks will not run. True says no more than
    // that it was handed on.
    if (!m_WebRequestManager)
        return false;
    // No header and a time-out of 0, which selects the default. As an ordinary GET it raises the
    // component's GET events too.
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
    // Stored even without a manager, because InitWebRequestManager reads it when it builds one.
    m_MaxWebRequestCount = maxWebRequestCount;
    if (m_WebRequestManager)
        m_WebRequestManager->SetMaxWebRequestCount(maxWebRequestCount);
}

void NetComponent::SocketConnect(const NullableString& address, std::uint16_t port)
{
    if (m_SocketManager)
        m_SocketManager->Connect(address.value_or(""), port);
}

void NetComponent::SocketSend(ByteSpan message)
{
    if (m_SocketManager)
        m_SocketManager->Send(message);
}

void NetComponent::SocketClose()
{
    if (m_SocketManager)
        m_SocketManager->Close();
}

void NetComponent::SocketDestroy()
{
    // The manager itself stays, so a later SocketConnect still works.
    if (m_SocketManager)
        m_SocketManager->Destroy();
}

void NetComponent::SetSocketPacketPerFrame(int socketPacketPerFrame)
{
    m_SocketPacketPerFrame = socketPacketPerFrame;
    if (m_SocketManager)
        m_SocketManager->SetSocketPacketPerFrame(socketPacketPerFrame);
}

void NetComponent::InitProto(CompleteCallback complete, ProgressCallback progress)
{
    // Without a manager neither callback is called, so a caller must not wait for complete before
    // InitComponent.
    if (m_ProtoManager)
        m_ProtoManager->Init(std::move(complete), std::move(progress));
}

std::optional<Bytes> NetComponent::LoadProtoData(std::string_view fileName)
{
    // An empty result can mean a missing manager as well as a missing schema.
    return m_ProtoManager ? m_ProtoManager->LoadProtoData(fileName) : std::nullopt;
}

void NetComponent::ClearAllProto()
{
    if (m_ProtoManager)
        m_ProtoManager->ClearAllProto();
}

} // namespace Trunel
