#include "net/socket/SocketManager.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/Callbacks.h"
#include "kernel/log/Log.h"
#include "net/socket/ClientSocket.h"
#include "platform/engine/core/Console.h"

#include <algorithm>

namespace Trunel {
namespace {

constexpr int DefaultSocketPacketPerFrame = 50;
/// A frame adds at most one chunk of 1024 bytes, so larger batches come only from a backlog; for those the list grows
/// once, rather than taking a script's word for how much room to set aside.
constexpr int MaxReservedMessages = 1024;

bool HasEnded(SocketState state)
{
    return state == SocketState::Closed || state == SocketState::Error;
}

} // namespace

SocketManager::SocketManager(SocketCallbacks callbacks)
    : m_Callbacks(std::make_shared<const SocketCallbacks>(std::move(callbacks)))
{
    SetSocketPacketPerFrame(DefaultSocketPacketPerFrame);
}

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

void SocketManager::SetSocketPacketPerFrame(int count)
{
    m_SocketPacketPerFrame = count;
    m_ReceiveMessages.reserve(static_cast<std::size_t>(std::clamp(count, 0, MaxReservedMessages)));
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

    // A callback holds a share of the callbacks while it runs, since the manager may be gone before it returns.
    const SocketState now = m_Socket->GetState();
    const SocketState last = std::exchange(m_LastSocketState, now);
    if (HasEnded(now))
        HandleSocketEnd(now == SocketState::Closed ? &SocketCallbacks::OnClose : &SocketCallbacks::OnError);
    else if (now == SocketState::Connected && last == SocketState::Connecting)
        Call(std::shared_ptr<const SocketCallbacks>(m_Callbacks)->OnOpen);
    else if (now == SocketState::Connected)
        DeliverMessages();
}

void SocketManager::DeliverMessages()
{
    // The batch is the callback's until it returns, even if the manager goes meanwhile; then its room comes back.
    std::vector<Bytes> messages = std::exchange(m_ReceiveMessages, {});
    while (std::ssize(messages) < m_SocketPacketPerFrame) {
        std::optional<Bytes> message = m_Socket->Receive();
        if (!message)
            break;
        messages.push_back(std::move(*message));
    }
    if (!messages.empty()) {
        const Lifetime::Watcher manager = m_Lifetime.Watch();
        const std::shared_ptr<const SocketCallbacks> callbacks = m_Callbacks;
        Call(callbacks->OnReceive, messages);
        if (!manager.IsAlive())
            return;
    }
    messages.clear();
    if (messages.capacity() > m_ReceiveMessages.capacity())
        m_ReceiveMessages = std::move(messages);
}

void SocketManager::HandleSocketEnd(SocketCloseCallback SocketCallbacks::* callback)
{
    const Lifetime::Watcher manager = m_Lifetime.Watch();
    const std::shared_ptr<const SocketCallbacks> callbacks = m_Callbacks;
    const std::string errorMessage = m_Socket->GetErrorMessage();
    Engine::Guarded([&] { Call((*callbacks).*callback, m_Socket->GetErrorCode(), errorMessage); });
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
