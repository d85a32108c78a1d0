#pragma once

#include "platform/base/Bytes.h"

#include <memory>
#include <stdexcept>
#include <string>

struct addrinfo;

namespace Trunel {

/// A failure of the socket layer. Its code is in the Windows Sockets numbering on every platform, since scripts
/// compare it: 10061 is a refused connection, 10054 a reset, 11001 an unknown host. One without a number there is -1.
class SocketError : public std::runtime_error {
public:
    SocketError(int code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    static SocketError FromErrno(int error);
    /// From the result of getaddrinfo.
    static SocketError FromLookup(int error);

    int GetCode() const { return m_Code; }

private:
    int m_Code;
};

/// One TCP connection, over IPv4 or IPv6. Its calls block, and throw SocketError. Once it is connected, one thread may
/// receive while another sends.
class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();

    /// Tries each address of the host in turn.
    void Connect(const std::string& host, std::uint16_t port);
    /// Returns how much arrived: 0 once the connection has ended.
    std::size_t Receive(std::span<std::uint8_t> buffer) const;
    /// Sends all of it.
    void Send(ByteSpan bytes) const;

    /// Ends the connection or the attempt at it, so that every call that blocks returns. What has arrived can still be
    /// received. Any thread may call it, at any time.
    void Shutdown();

private:
    struct State;
    using Addresses = std::shared_ptr<addrinfo>;

    Addresses Resolve(const std::string& host, std::uint16_t port) const;
    int TryConnect(const addrinfo& address) const;

    /// Shared with the thread of a name lookup, which may have to be left behind.
    std::shared_ptr<State> m_State;
};

} // namespace Trunel
