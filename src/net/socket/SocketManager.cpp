#include "net/socket/SocketManager.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/Callbacks.h"
#include "kernel/log/Log.h"
#include "net/socket/ClientSocket.h"
#include "platform/engine/core/Console.h"

namespace Trunel {
namespace {

bool HasEnded(SocketState state)
{
    return state == SocketState::Closed || state == SocketState::Error;
}

} // namespace

void SocketManager::Connect(std::string address, std::uint16_t port)
{
    if (m_Socket)
        return Log::Error("[Trunel] Scoket is Already Exist!");
    InitClinetSocket();
    m_LastSocketState = SocketState::Connecting;
    m_Socket->SetConnectInfo(std::move(address), port);
    m_Socket->Connect();
}

void SocketManager::InitClinetSocket()
{
    const NullableString headSize = GameConfig::GetText("Game.txt", "Socket", "PacketHeadSize");
    m_Socket = std::make_unique<ClientSocket>();
    m_Socket->SetPacketHeadSize(Strings::TryParseInt(headSize.value_or("")).value_or(0));
}

void SocketManager::Send(ByteSpan message)
{
    if (!m_Socket)
        return Log::Warning("[Trunel] Socket Send Message Failed: Has No Socket!");
    m_Socket->Send(message);
}

void SocketManager::Close()
{
    if (!m_Socket)
        return Log::Warning("[Trunel] Close Socket Failed: Has No Socket!");
    m_Socket->Close();
}

void SocketManager::Destroy()
{
    if (!m_Socket)
        return Log::Warning("[Trunel] Destroy Socket Failed: Has No Socket!");
    std::unique_ptr<SocketBase> socket = std::move(m_Socket);
    if (HasEnded(socket->GetState()))
        return;
    socket->SetIsDestroy(true);
    if (socket->GetState() != SocketState::Closing)
        socket->Close();
    m_DestroyingSockets.push_back(std::move(socket));
}

void SocketManager::Update()
{
    UpdateDestroyingSockets();
    if (!m_Socket)
        return;
    m_Socket->Update(m_SocketPacketPerFrame > 0);

    // Callbacks are called through a copy, since the manager may be gone before they return.
    const SocketState now = m_Socket->GetState();
    const SocketState last = std::exchange(m_LastSocketState, now);
    if (HasEnded(now))
        HandleSocketEnd(now == SocketState::Closed ? m_Callbacks.OnClose : m_Callbacks.OnError);
    else if (now == SocketState::Connected && last == SocketState::Connecting)
        Call(SocketOpenCallback(m_Callbacks.OnOpen));
    else if (now == SocketState::Connected)
        DeliverMessages();
}

void SocketManager::DeliverMessages()
{
    std::vector<Bytes> messages;
    while (std::ssize(messages) < m_SocketPacketPerFrame) {
        std::optional<Bytes> message = m_Socket->Receive();
        if (!message)
            break;
        messages.push_back(std::move(*message));
    }
    if (!messages.empty())
        Call(SocketReceiveCallback(m_Callbacks.OnReceive), messages);
}

void SocketManager::HandleSocketEnd(SocketCloseCallback callback)
{
    const Lifetime::Watcher manager = m_Lifetime.Watch();
    const std::string errorMessage = m_Socket->GetErrorMessage();
    Engine::Guarded([&] { Call(callback, m_Socket->GetErrorCode(), errorMessage); });
    // The callback may have destroyed this socket and connected another, which stays.
    if (manager.IsAlive() && HasEnded(m_LastSocketState))
        m_Socket.reset();
}

void SocketManager::UpdateDestroyingSockets()
{
    for (const std::unique_ptr<SocketBase>& socket : m_DestroyingSockets)
        socket->Update(false);
    std::erase_if(m_DestroyingSockets, [](const auto& socket) { return HasEnded(socket->GetState()); });
}

} // namespace Trunel
