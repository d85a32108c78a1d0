/*
 * Plays the server's side of TCP connections from the test's own thread. The listening socket does
 * not block, so TryAccept can be polled between frames and Accept is a polling loop around it.
 * Each accepted socket does block and passes to a TcpPeer, which owns it until Close, Reset or a
 * move.
 */
#include "support/TcpServer.h"

#include "support/Wait.h"

#include <linux/sockios.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Trunel::Testing {
namespace {

/// Binds to any free port and gives its number; 0 when that fails.
template <class Address>
std::uint16_t BindToAnyPort(int socket, Address address, in_port_t Address::* port)
{
    // The address comes with port 0, which asks the system to choose; getsockname then overwrites
    // this copy with the chosen number.
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    return bind(socket, name, size) == 0 && getsockname(socket, name, &size) == 0 ? ntohs(address.*port) : 0;
}

} // namespace

// The -1 marks the source as empty, so its destructor closes nothing.
TcpPeer::TcpPeer(TcpPeer&& other) noexcept : m_Socket(std::exchange(other.m_Socket, -1)) {}

void TcpPeer::Send(std::string_view bytes) const
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process.
    send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::size_t TcpPeer::TrySend(std::string_view bytes) const
{
    return std::max<ssize_t>(send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT), 0);
}

std::string TcpPeer::Receive(std::size_t size) const
{
    std::string bytes(size, '\0');
    // An error gives -1, which becomes an empty string. If 10 bytes are wanted and the client
    // closes after 4, the result is those 4.
    bytes.resize(std::max<ssize_t>(recv(m_Socket, bytes.data(), size, MSG_WAITALL), 0));
    return bytes;
}

bool TcpPeer::HasSentAll() const
{
    // SIOCOUTQ counts what the client has not acknowledged yet. qemu-user passes it on, and not SIOCOUTQNSD; a query
    // that fails must not pass for an empty queue.
    int unacknowledged = 0;
    tcp_info info{};
    socklen_t size = sizeof info;
    getsockopt(m_Socket, IPPROTO_TCP, TCP_INFO, &info, &size);
    return info.tcpi_state != TCP_ESTABLISHED ||
           (ioctl(m_Socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0);
}

void TcpPeer::Close()
{
    if (m_Socket >= 0)
        close(std::exchange(m_Socket, -1));
}

void TcpPeer::Reset()
{
    // Closing with a linger time of 0 sends a reset and drops whatever is still queued, so the
    // data must have been acknowledged first.
    if (!WaitUntil([this] { return HasSentAll(); }))
        throw std::runtime_error("The client does not take what was sent.");
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

TcpServer::TcpServer(Options options)
    : m_Socket(socket(options.IsIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    const sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    const sockaddr_in v4{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    m_Port = options.IsIPv6 ? BindToAnyPort(m_Socket, v6, &sockaddr_in6::sin6_port)
                            : BindToAnyPort(m_Socket, v4, &sockaddr_in::sin_port);
    if (m_Port == 0 || listen(m_Socket, options.Backlog) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(m_Socket);
        throw std::system_error(error, std::generic_category(), "The test server cannot listen");
    }
}

TcpServer::~TcpServer()
{
    close(m_Socket);
}

TcpPeer TcpServer::Accept() const
{
    std::optional<TcpPeer> peer;
    const auto hasAccepted = [&] {
        // TcpPeer has a move constructor but no assignment, hence emplace.
        if (std::optional<TcpPeer> accepted = TryAccept())
            peer.emplace(std::move(*accepted));
        return peer.has_value();
    };
    if (!WaitUntil(hasAccepted))
        throw std::runtime_error("No client connected.");
    return std::move(*peer);
}

std::optional<TcpPeer> TcpServer::TryAccept() const
{
    const int socket = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0)
        return std::nullopt;
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Bounds how long a blocking Receive waits for a silent client.
    const timeval patience{.tv_sec = 60};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return TcpPeer(socket);
}

} // namespace Trunel::Testing
