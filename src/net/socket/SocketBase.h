#pragma once

#include "platform/base/Bytes.h"

#include <optional>
#include <string>

namespace Trunel {

enum class SocketState : std::uint8_t { Connecting, Connected, Closing, Closed, Error };

std::string_view ToString(SocketState state);

/// The socket's own error codes; a connection that was closed has UnknowError. Those of the socket layer are above
/// 10000.
enum class CustomSocketCloseErrorCode : std::int16_t {
    NoSuitSocketType = 1,
    AddressError = 2,
    PortInvalid = 3,
    UnknowError = 3,
};

/// One connection as the main thread sees it: its state, how it ended, and the framing of its messages. A frame is the
/// length of the payload, big-endian in 1 to 3 bytes, and then the payload.
class SocketBase {
public:
    virtual ~SocketBase() = default;

    const std::string& GetAddress() const { return m_Address; }
    std::uint16_t GetPort() const { return m_Port; }
    SocketState GetState() const { return m_State; }
    int GetErrorCode() const { return m_ErrorCode; }
    const std::string& GetErrorMessage() const { return m_ErrorMessage; }

    void SetConnectInfo(std::string address, std::uint16_t port);
    /// Refuses any size but 1, 2 and 3.
    void SetPacketHeadSize(int size);
    /// A destroyed socket neither records nor logs how it ends.
    void SetIsDestroy(bool isDestroy) { m_IsDestroy = isDestroy; }

    virtual void AddReceiveCacheBuffer(ByteSpan buffer);
    /// Null, with a warning, for a message that is too long for the head.
    virtual std::optional<ByteBuffer> PackSendBytes(ByteSpan data) const;
    /// The next message, when all of it has arrived.
    virtual std::optional<Bytes> UnpackReceiveCacheBuffer();

    virtual void Connect() = 0;
    virtual void Close() = 0;
    virtual void Send(ByteSpan data) = 0;
    virtual std::optional<Bytes> Receive() = 0;
    /// Applies at most one event of the connection. While `isReceiving`, the end of the connection waits until every
    /// complete message has been taken.
    virtual void Update(bool isReceiving) = 0;

protected:
    bool HasCompleteMessage() const { return PeekMessage().has_value(); }

    SocketState m_State = SocketState::Closed;
    int m_ErrorCode = 0;
    std::string m_ErrorMessage;
    bool m_IsDestroy = false;

private:
    std::optional<ByteSpan> PeekMessage() const;

    std::string m_Address;
    std::uint16_t m_Port = 0;
    std::size_t m_PacketHeadSize = 2;

    ByteBuffer m_ReceiveCacheBuffer;
    /// How much of the buffer has been handed out.
    std::size_t m_UnpackedSize = 0;
};

} // namespace Trunel
