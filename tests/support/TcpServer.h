#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Trunel::Testing {

/// The server's end of a connection. It has no thread: the test plays the peer between frames. Destroying it closes
/// the connection in good order.
class TcpPeer {
public:
    explicit TcpPeer(int socket) : m_Socket(socket) {}
    ~TcpPeer() { Close(); }
    TcpPeer(TcpPeer&& other) noexcept;

    void Send(std::string_view bytes) const;
    /// Sends what fits without waiting, and returns how much that was.
    std::size_t TrySend(std::string_view bytes) const;
    /// Waits for `size` bytes. Gives fewer when the connection ends first.
    std::string Receive(std::size_t size) const;
    /// False until the client's system has taken all that was sent.
    bool HasSentAll() const;

    void Close();
    /// Aborts the connection, once HasSentAll.
    void Reset();

private:
    int m_Socket;
};

/// Listens on loopback. The system completes connections by itself, and Accept hands them over.
class TcpServer {
public:
    struct Options {
        bool IsIPv6 = false;
        /// Once so many connections, and one more, wait for Accept, a connect hangs.
        int Backlog = 128;
    };

    TcpServer() : TcpServer(Options{}) {}
    /// Throws std::system_error on a machine without that kind of address.
    explicit TcpServer(Options options);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    std::uint16_t Port() const { return m_Port; }

    /// Throws when no client comes.
    TcpPeer Accept() const;
    std::optional<TcpPeer> TryAccept() const;

private:
    int m_Socket;
    std::uint16_t m_Port = 0;
};

} // namespace Trunel::Testing
