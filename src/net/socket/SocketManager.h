#pragma once

#include "net/socket/SocketBase.h"
#include "platform/base/Lifetime.h"

#include <functional>
#include <memory>

namespace Trunel {

using SocketOpenCallback = std::function<void()>;
using SocketCloseCallback = std::function<void(int errorCode, const std::string& errorMessage)>;
using SocketErrorCallback = SocketCloseCallback;
using SocketReceiveCallback = std::function<void(const std::vector<Bytes>& messages)>;

struct SocketCallbacks {
    SocketOpenCallback OnOpen;
    SocketCloseCallback OnClose;
    SocketErrorCallback OnError;
    SocketReceiveCallback OnReceive;
};

/// Owns the one connection to the game server, and turns what becomes of it into at most one callback a frame.
/// A callback may call anything here, or destroy the manager.
class SocketManager {
public:
    explicit SocketManager(SocketCallbacks callbacks);

    /// Refused while a socket is held, which it is until its close or error callback has returned.
    void Connect(std::string address, std::uint16_t port);
    void Send(ByteSpan message);
    void Close();
    /// Closes and forgets the socket at once; nothing more is heard of it.
    void Destroy();

    /// With 0 or less, messages pile up undelivered.
    void SetSocketPacketPerFrame(int count);

    void Update();

private:
    void InitClinetSocket();
    void DeliverMessages();
    void HandleSocketEnd(SocketCloseCallback SocketCallbacks::* callback);
    void UpdateDestroyingSockets();

    std::shared_ptr<const SocketCallbacks> m_Callbacks;
    int m_SocketPacketPerFrame = 0;
    std::unique_ptr<SocketBase> m_Socket;
    SocketState m_LastSocketState = SocketState::Closed;
    /// The batch of one frame. It keeps its room from frame to frame.
    std::vector<Bytes> m_ReceiveMessages;
    std::vector<std::unique_ptr<SocketBase>> m_DestroyingSockets;
    Lifetime m_Lifetime;
};

} // namespace Trunel
