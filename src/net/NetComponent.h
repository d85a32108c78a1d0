#pragma once

#include "kernel/core/IWebRequester.h"
#include "kernel/core/QoComponentBase.h"
#include "net/NetEventArgs.h"

#include <map>

namespace Trunel {

class ProtoManager;
class SocketManager;
class WebRequestManager;

/// The way to the network. Everything is answered on the main thread, from the component's step of the frame.
/// Before InitComponent a request does nothing.
class NetComponent : public QoComponentBase, public IWebRequester {
public:
    using Header = std::optional<std::map<std::string, std::string>>;

    NetComponent();
    ~NetComponent() override;

    /// Called again, it drops whatever is under way without answering it.
    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    /// A time-out of 0 or less is the default. A request without a URL fails as soon as it gets its turn, which may be
    /// inside the call.
    void HttpGet(const NullableString& url, Header header = {}, int timeoutSec = 0,
                 WebRequestCallbacks webRequestCallbacks = {}, UserData userData = {});
    /// Without a header map the form is percent-encoded; with one, even an empty one, it is sent as it is.
    void HttpPost(const NullableString& url, Header header = {}, const NullableString& form = {}, int timeoutSec = 0,
                  WebRequestCallbacks webRequestCallbacks = {}, UserData userData = {});
    /// A GET without time-out or events. The callers of one URL share one download.
    void RequestResource(const NullableString& url, WebRequestCallbacks webRequestCallbacks, UserData userData = {});
    void SetMaxWebRequestCount(int maxWebRequestCount);

    /// There is one socket at a time. It is heard of from the next frame on: SocketStateOpen, its messages, and then
    /// exactly one of SocketStateClose and SocketStateError.
    void SocketConnect(const NullableString& address, std::uint16_t port);
    void SocketSend(ByteSpan message);
    void SocketClose();
    /// Closes the socket without any further event, and makes room for the next at once.
    void SocketDestroy();
    void SetSocketPacketPerFrame(int socketPacketPerFrame);

    void InitProto(CompleteCallback complete, ProgressCallback progress);
    /// Null when there is no such schema.
    std::optional<Bytes> LoadProtoData(std::string_view fileName);
    void ClearAllProto();

    EventHandler<NetComponent, WebRequestSuccessEventArgs> HttpGetSuccess;
    EventHandler<NetComponent, WebRequestFailureEventArgs> HttpGetFailure;
    EventHandler<NetComponent, WebRequestSuccessEventArgs> HttpPostSuccess;
    EventHandler<NetComponent, WebRequestFailureEventArgs> HttpPostFailure;
    EventHandler<NetComponent, SocketOpenEventArgs> SocketStateOpen;
    EventHandler<NetComponent, SocketCloseEventArgs> SocketStateClose;
    EventHandler<NetComponent, SocketErrorEventArgs> SocketStateError;
    EventHandler<NetComponent, SocketReceiveEventArgs> SocketReceveMessages;

protected:
    virtual void InitWebRequestManager();
    virtual void InitSocketManager();
    virtual void InitProtoManager();

    void OnDestroyed() override;

private:
    void OnFrame() override;
    bool TryHttpGet(const std::string& url, WebRequestCallbacks callbacks) override;

    /// A callback that raises the event with its own arguments as the fields.
    template <class Args>
    auto Raising(EventHandler<NetComponent, Args>& event);

    int m_MaxWebRequestCount = 10;
    int m_SocketPacketPerFrame = 50;
    std::unique_ptr<WebRequestManager> m_WebRequestManager;
    std::unique_ptr<SocketManager> m_SocketManager;
    std::unique_ptr<ProtoManager> m_ProtoManager;
};

} // namespace Trunel
