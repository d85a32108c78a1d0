/*
 * Drives one connection from the main thread as a state machine over a worker that does the
 * blocking work. Connect creates the worker, and Update takes its events one at a time, which move
 * the state or add received bytes to the cache. Send and Receive work only while Connected, so
 * Update has to be called regularly for an opened connection to become usable and for data to
 * arrive.
 */
#include "net/socket/ClientSocket.h"

#include "kernel/log/Log.h"

namespace Trunel {

std::optional<ByteBuffer> ClientSocket::PackSendBytes(ByteSpan data) const
{
    std::optional<ByteBuffer> frame = SocketBase::PackSendBytes(data);
    if (frame) {
        // Taken before the insert, so the count leaves out its own two bytes. A 5-byte payload
        // behind a 2-byte head makes a frame of 7, sent as 00 07 00 05 and the payload, 9 bytes in
        // all.
        const std::size_t size = frame->size();
        frame->insert(frame->begin(), {static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)});
    }
    return frame;
}

void ClientSocket::Connect()
{
    // The worker is kept after the connection ends, so this also refuses to reconnect.
    if (m_ClientSocketWorker)
        return Log::Error("[Trunel] Client Socket is Already Exist!");
    m_ErrorCode = 0;
    m_ErrorMessage.clear();
    m_State = SocketState::Connecting;

    using enum CustomSocketCloseErrorCode;
    if (GetAddress().empty())
        return HandleSocketError(static_cast<int>(AddressError), "Client Socket Connect Error: Address is Invalid!");
    if (GetPort() == 0) {
        return HandleSocketError(
            static_cast<int>(PortInvalid),
            TextUtil::Format("Client Socket Connect Error: Port {0} is Not Between 1~65535!", GetPort()));
    }
    // Only a failure to start the worker is caught here. A connect that fails does so on the
    // worker's thread and arrives later as an Error event.
    try {
        m_ClientSocketWorker.emplace(GetAddress(), GetPort());
    } catch (const std::system_error& error) {
        HandleSocketError(static_cast<int>(UnknowError), error.what());
    }
}

void ClientSocket::Close()
{
    if (m_State != SocketState::Connecting && m_State != SocketState::Connected)
        return WarnOfState("[Trunel] Close Client Socket Failed: Socket State is Not Connected, Socket State: {0}");
    // While still Connecting, only the state changes. HandleSocketOpen sees Closing when the Open
    // event comes and closes the worker then.
    if (std::exchange(m_State, SocketState::Closing) == SocketState::Connected)
        m_ClientSocketWorker->CloseAsync();
}

void ClientSocket::Send(ByteSpan data)
{
    if (m_State != SocketState::Connected)
        return WarnOfState("[Trunel] Send Client Socket Data Failed: Socket State is Not Connected, Socket State: {0}");
    if (std::optional<ByteBuffer> frame = PackSendBytes(data))
        m_ClientSocketWorker->SendAsync(std::move(*frame));
}

std::optional<Bytes> ClientSocket::Receive()
{
    if (m_State == SocketState::Connected)
        return UnpackReceiveCacheBuffer();
    WarnOfState("[Trunel] Receive Client Socket Data Failed: Socket State is Not Connected, Socket State: {0}");
    return std::nullopt;
}

void ClientSocket::Update(bool isReceiving)
{
    if (!m_ClientSocketWorker)
        return;
    // Receive refuses to work once the state is no longer Connected, so an end applied too early
    // would lose cached messages. If two messages and a Close have arrived, the Close waits until
    // both are taken; an incomplete message does not hold it back.
    const bool holdsBackEnd = isReceiving && m_State == SocketState::Connected && HasCompleteMessage();
    const std::optional<ClientSocketEvent> event = m_ClientSocketWorker->TakeEvent(holdsBackEnd);
    if (!event)
        return;
    switch (event->EventType) {
    case ClientSocketEventType::Open: return HandleSocketOpen();
    case ClientSocketEventType::Close: return HandleSocketClose();
    case ClientSocketEventType::Error: return HandleSocketError(event->ErrorCode, event->ErrorMessage);
    case ClientSocketEventType::Message: return AddReceiveCacheBuffer(event->Buffer);
    }
}

void ClientSocket::HandleSocketOpen()
{
    if (m_State == SocketState::Closing)
        m_ClientSocketWorker->CloseAsync();
    else if (m_State == SocketState::Connecting)
        m_State = SocketState::Connected;
}

void ClientSocket::HandleSocketClose()
{
    // The state is set before the check, so a destroyed socket still shows that it is closed. A
    // Close requested on this side ends here as well.
    m_State = SocketState::Closed;
    if (m_IsDestroy)
        return;
    m_ErrorCode = static_cast<int>(CustomSocketCloseErrorCode::UnknowError);
    m_ErrorMessage = "Client Socket Close!";
    Log::Warning("[Trunel] {0}", m_ErrorMessage);
}

void ClientSocket::HandleSocketError(int errorCode, std::string_view errorMessage)
{
    m_State = SocketState::Error;
    if (m_IsDestroy)
        return;
    m_ErrorCode = errorCode;
    m_ErrorMessage = TextUtil::Format("Client Socket Error: {0}", errorMessage);
    Log::Error("[Trunel] {0}", m_ErrorMessage);
}

void ClientSocket::WarnOfState(std::string_view format) const
{
    Log::Warning(format, ToString(m_State));
}

} // namespace Trunel
