#pragma once

#include "net/socket/ClientSocketWorker.h"
#include "net/socket/SocketBase.h"

namespace Trunel {

/// The connection to the game server. It connects once; the next connection takes a new object.
class ClientSocket final : public SocketBase {
public:
    /// The frame, behind the low 16 bits of its size, big-endian. Only what the client sends has this count.
    std::optional<ByteBuffer> PackSendBytes(ByteSpan data) const override;

    void Connect() override;
    /// A connect that is under way goes on, and the connection is closed when it is there.
    void Close() override;
    void Send(ByteSpan data) override;
    std::optional<Bytes> Receive() override;
    void Update(bool isReceiving) override;

private:
    void HandleSocketOpen();
    void HandleSocketClose();
    void HandleSocketError(int errorCode, std::string_view errorMessage);
    void WarnOfState(std::string_view format) const;

    std::optional<ClientSocketWorker> m_ClientSocketWorker;
};

} // namespace Trunel
