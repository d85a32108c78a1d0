#include "platform/base/net/TcpSocket.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Trunel {
namespace {

constexpr int UnnumberedSocketError = -1;

constexpr std::pair<int, int> SocketErrorByErrno[] = {
    {EACCES, 10013},       {EPERM, 10013},        {EINVAL, 10022},        {EMFILE, 10024},     {ENFILE, 10024},
    {EAFNOSUPPORT, 10047}, {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},   {ENETUNREACH, 10051},
    {ENETRESET, 10052},    {ECONNABORTED, 10053}, {EPIPE, 10053},         {ECONNRESET, 10054}, {ENOBUFS, 10055},
    {ENOMEM, 10055},       {ENOTCONN, 10057},     {ESHUTDOWN, 10058},     {ETIMEDOUT, 10060},  {ECONNREFUSED, 10061},
    {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};

/// Makes a system call again when a signal has interrupted it, and throws when it fails.
template <class SystemCall>
auto CheckedSocketCall(SystemCall call)
{
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw SocketError::FromErrno(errno);
    }
}

} // namespace

SocketError SocketError::FromErrno(int error)
{
    const auto* found = std::ranges::find(SocketErrorByErrno, error, &std::pair<int, int>::first);
    return {found == std::end(SocketErrorByErrno) ? UnnumberedSocketError : found->second,
            std::generic_category().message(error)};
}

SocketError SocketError::FromLookup(int error)
{
    switch (error) {
    case EAI_NONAME: return {11001, gai_strerror(error)};
    case EAI_AGAIN: return {11002, gai_strerror(error)};
    case EAI_NODATA: return {11004, gai_strerror(error)};
    default: return {11003, gai_strerror(error)};
    }
}

struct TcpSocket::State {
    std::mutex Lock;
    std::condition_variable Changed;
    bool IsShutDown = false;
    /// Only Connect changes it, under the lock, so that Shutdown never meets a number that has been reused.
    int Descriptor = -1;

    std::optional<int> LookupResult;
    Addresses LookupAddresses;
};

TcpSocket::TcpSocket() : m_State(std::make_shared<State>()) {}

TcpSocket::~TcpSocket()
{
    if (m_State->Descriptor >= 0)
        close(m_State->Descriptor);
}

void TcpSocket::Connect(const std::string& host, std::uint16_t port)
{
    const Addresses addresses = Resolve(host, port);
    int error = EHOSTUNREACH;
    for (const addrinfo* address = addresses.get(); address && error != 0; address = address->ai_next)
        error = TryConnect(*address);
    if (error != 0)
        throw SocketError::FromErrno(error);
}

TcpSocket::Addresses TcpSocket::Resolve(const std::string& host, std::uint16_t port) const
{
    if (host.find('\0') != std::string::npos)
        throw SocketError::FromLookup(EAI_NONAME);
    const std::string service = std::to_string(port);
    const addrinfo numeric{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    if (addrinfo* found = nullptr; getaddrinfo(host.c_str(), service.c_str(), &numeric, &found) == 0)
        return {found, freeaddrinfo};

    // Nothing interrupts the lookup of a name. It gets a thread that owns all it touches, so that Shutdown can leave
    // it to end by itself.
    std::jthread lookup([state = m_State, host, service] {
        const addrinfo named{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        const int result = getaddrinfo(host.c_str(), service.c_str(), &named, &found);
        const std::scoped_lock lock(state->Lock);
        state->LookupResult = result;
        if (result == 0)
            state->LookupAddresses = {found, freeaddrinfo};
        state->Changed.notify_all();
    });

    std::unique_lock lock(m_State->Lock);
    m_State->Changed.wait(lock, [this] { return m_State->LookupResult || m_State->IsShutDown; });
    if (!m_State->LookupResult) {
        lookup.detach();
        throw SocketError::FromErrno(ESHUTDOWN);
    }
    if (*m_State->LookupResult != 0)
        throw SocketError::FromLookup(*m_State->LookupResult);
    return std::move(m_State->LookupAddresses);
}

int TcpSocket::TryConnect(const addrinfo& address) const
{
    int& descriptor = m_State->Descriptor;
    {
        // The attempt begins under the lock: a Shutdown either prevents it, or comes later and ends it.
        const std::scoped_lock lock(m_State->Lock);
        if (m_State->IsShutDown)
            return ESHUTDOWN;
        if (descriptor >= 0)
            close(descriptor);
        descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor < 0 || (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS))
            return errno;
    }
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    CheckedSocketCall([&] { return poll(&writable, 1, -1); });

    CheckedSocketCall([&] { return fcntl(descriptor, F_SETFL, 0); });

    // A peer may accept, answer and reset before this thread wakes up. That is a connection all the same: its error is
    // left for Receive, behind the data.
    if (std::uint8_t first = 0; recv(descriptor, &first, 1, MSG_PEEK | MSG_DONTWAIT) >= 0 || errno == EAGAIN)
        return 0;
    return errno;
}

std::size_t TcpSocket::Receive(std::span<std::uint8_t> buffer) const
{
    return CheckedSocketCall([&] { return recv(m_State->Descriptor, buffer.data(), buffer.size(), 0); });
}

void TcpSocket::Send(ByteSpan bytes) const
{
    while (!bytes.empty()) {
        bytes = bytes.subspan(
            CheckedSocketCall([&] { return send(m_State->Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }
}

void TcpSocket::Shutdown()
{
    const std::scoped_lock lock(m_State->Lock);
    m_State->IsShutDown = true;
    m_State->Changed.notify_all();
    // It fails only for a socket that is not connected, which is what the caller wants.
    if (m_State->Descriptor >= 0)
        shutdown(m_State->Descriptor, SHUT_RDWR);
}

} // namespace Trunel
