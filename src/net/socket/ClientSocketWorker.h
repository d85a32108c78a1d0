#pragma once

#include "platform/base/net/TcpSocket.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Trunel {

enum class ClientSocketEventType : std::uint8_t { Open, Close, Error, Message };

struct ClientSocketEvent {
    ClientSocketEventType EventType = ClientSocketEventType::Open;
    int ErrorCode = 0;
    std::string ErrorMessage;
    ByteBuffer Buffer;
};

/// The socket and the two threads of one connection. What happens to it waits in a queue for the main thread: Open,
/// any number of Message, and then exactly one of Close and Error. A connect that fails gives only the Error.
class ClientSocketWorker {
public:
    static constexpr std::size_t ReceiveBufferSize = 1024;
    /// With so many waiting the receive thread rests, and TCP makes the peer wait in turn.
    static constexpr std::size_t MaxWaitEventCount = 256;

    /// Starts to connect.
    ClientSocketWorker(std::string address, std::uint16_t port);
    /// Ends the connection and joins the threads, without waiting for the peer.
    ~ClientSocketWorker();

    /// Dropped when the connection has ended.
    void SendAsync(ByteBuffer frame);
    /// Ends the connection now. What is still to be sent, or to be taken as a Message, is dropped.
    void CloseAsync();

    /// The oldest event. With `holdsBackEnd`, a Close or an Error stays where it is.
    std::optional<ClientSocketEvent> TakeEvent(bool holdsBackEnd);

private:
    void RunReceive(const std::string& address, std::uint16_t port);
    void ReceiveUntilEnd();
    void RunSend(const std::stop_token& stop, std::optional<ClientSocketEvent>& failure);
    std::optional<ByteBuffer> WaitForSendData(const std::stop_token& stop);

    bool PostEvent(ClientSocketEvent event);
    void ShutdownAndCloseSocket(ClientSocketEvent end);

    TcpSocket m_Socket;

    std::mutex m_Lock;
    bool m_IsSocketClose = false;
    std::deque<ClientSocketEvent> m_WaitEvents;
    std::condition_variable m_RoomForEvent;
    std::deque<ByteBuffer> m_SendDatas;
    std::condition_variable_any m_SendDataQueued;

    /// Starts and joins the send thread itself.
    std::jthread m_ReceiveThread;
};

} // namespace Trunel
