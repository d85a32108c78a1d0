/*
 * Runs the blocking socket calls on two threads and exchanges data with the main thread through
 * two queues under one lock. The receive thread connects, starts the send thread, and posts what
 * it reads as events; the send thread waits for frames from SendAsync. Every way to end goes
 * through ShutdownAndCloseSocket, which queues one final event and lets nothing be queued after
 * it.
 */
#include "net/socket/ClientSocketWorker.h"

#include "net/socket/SocketBase.h"
#include "platform/base/ScopeExit.h"

#include <array>
#include <cerrno>
#include <utility>

#include <pthread.h>

namespace Trunel {
namespace {

ClientSocketEvent ErrorEventOf(const std::exception& error)
{
    const auto* socketError = dynamic_cast<const SocketError*>(&error);
    const int code = socketError ? socketError->GetCode() : static_cast<int>(CustomSocketCloseErrorCode::UnknowError);
    return {.EventType = ClientSocketEventType::Error, .ErrorCode = code, .ErrorMessage = error.what()};
}

} // namespace

ClientSocketWorker::ClientSocketWorker(std::string address, std::uint16_t port)
    : m_ReceiveThread([this, address = std::move(address), port] { RunReceive(address, port); })
{
}

// The receive thread is the last member, so it is destroyed and joined first, while the lock and
// the queues it uses still exist.
ClientSocketWorker::~ClientSocketWorker()
{
    CloseAsync();
}

void ClientSocketWorker::SendAsync(ByteBuffer frame)
{
    const std::scoped_lock lock(m_Lock);
    if (m_IsSocketClose)
        return;
    m_SendDatas.push_back(std::move(frame));
    m_SendDataQueued.notify_one();
}

void ClientSocketWorker::CloseAsync()
{
    ShutdownAndCloseSocket({.EventType = ClientSocketEventType::Close});
    const std::scoped_lock lock(m_Lock);
    // This has to come after the shutdown: from then on PostEvent refuses new events, so no
    // Message can slip in behind the erase.
    std::erase_if(m_WaitEvents, [](const auto& event) { return event.EventType == ClientSocketEventType::Message; });
}

std::optional<ClientSocketEvent> ClientSocketWorker::TakeEvent(bool holdsBackEnd)
{
    const std::scoped_lock lock(m_Lock);
    // The end is the last event ever queued, so a single event left after closing must be it.
    const bool isAtEnd = m_IsSocketClose && m_WaitEvents.size() == 1;
    if (m_WaitEvents.empty() || (holdsBackEnd && isAtEnd))
        return std::nullopt;
    ClientSocketEvent event = std::move(m_WaitEvents.front());
    m_WaitEvents.pop_front();
    m_RoomForEvent.notify_one();
    return event;
}

void ClientSocketWorker::RunReceive(const std::string& address, std::uint16_t port)
{
    pthread_setname_np(pthread_self(), "SocketReceive");
    // This thread reports a failure to send too, so that it comes behind everything that had arrived.
    std::optional<ClientSocketEvent> sendFailure;
    try {
        m_Socket.Connect(address, port);
        const std::jthread sendThread([&](const std::stop_token& stop) { RunSend(stop, sendFailure); });
        // Destroyed before the send thread object, so the socket is shut down first, and the
        // thread is then told to stop and joined. That join is also why sendFailure can be read
        // below without a lock.
        const ScopeExit wakeSendThread([this] { m_Socket.Shutdown(); });
        if (PostEvent({.EventType = ClientSocketEventType::Open}))
            ReceiveUntilEnd();
    } catch (const std::exception& error) {
        return ShutdownAndCloseSocket(ErrorEventOf(error));
    }
    ShutdownAndCloseSocket(sendFailure.value_or(ClientSocketEvent{.EventType = ClientSocketEventType::Close}));
}

void ClientSocketWorker::ReceiveUntilEnd()
{
    std::array<std::uint8_t, ReceiveBufferSize> buffer{};
    while (const std::size_t size = m_Socket.Receive(buffer)) {
        // Copies only the bytes that were read, so 300 bytes give an event of 300. A chunk may
        // hold part of a message or several.
        if (!PostEvent({.EventType = ClientSocketEventType::Message, .Buffer = {buffer.data(), buffer.data() + size}}))
            return;
    }
}

void ClientSocketWorker::RunSend(const std::stop_token& stop, std::optional<ClientSocketEvent>& failure)
{
    pthread_setname_np(pthread_self(), "SocketSend");
    try {
        while (const std::optional<ByteBuffer> frame = WaitForSendData(stop))
            m_Socket.Send(*frame);
    } catch (const SocketError& error) {
        // A broken pipe only says that the connection had ended before, and the receive thread knows how.
        if (error.GetCode() != SocketError::FromErrno(EPIPE).GetCode())
            failure = ErrorEventOf(error);
        // Ends the receive thread's blocking read, so that it can go on to report the failure.
        m_Socket.Shutdown();
    }
}

std::optional<ByteBuffer> ClientSocketWorker::WaitForSendData(const std::stop_token& stop)
{
    std::unique_lock lock(m_Lock);
    // Gives whether a frame is queued, even after a stop request, so null means that a stop was
    // requested and the queue is empty.
    if (!m_SendDataQueued.wait(lock, stop, [this] { return !m_SendDatas.empty(); }))
        return std::nullopt;
    ByteBuffer frame = std::move(m_SendDatas.front());
    m_SendDatas.pop_front();
    return frame;
}

bool ClientSocketWorker::PostEvent(ClientSocketEvent event)
{
    std::unique_lock lock(m_Lock);
    // Closing is part of the condition, since otherwise a thread waiting on a full queue could
    // never be joined once the main thread stops taking events.
    m_RoomForEvent.wait(lock, [this] { return m_IsSocketClose || m_WaitEvents.size() < MaxWaitEventCount; });
    if (m_IsSocketClose)
        return false;
    m_WaitEvents.push_back(std::move(event));
    return true;
}

void ClientSocketWorker::ShutdownAndCloseSocket(ClientSocketEvent end)
{
    {
        // The first to get here decides how the connection ended.
        const std::scoped_lock lock(m_Lock);
        if (std::exchange(m_IsSocketClose, true))
            return;
        // Does not wait for room, so the end gets in even when the queue is full.
        m_WaitEvents.push_back(std::move(end));
        m_SendDatas.clear();
    }
    m_RoomForEvent.notify_one();
    // The flag is already set, so whatever the receive thread reports because of this shutdown
    // comes second and is dropped.
    m_Socket.Shutdown();
}

} // namespace Trunel
