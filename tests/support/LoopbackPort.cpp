/*
 * Reserves a loopback port by binding a socket to it without listening, for as long as the object
 * lives.
 */
#include "support/LoopbackPort.h"

#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Trunel::Testing {

LoopbackPort::LoopbackPort() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // SO_REUSEPORT must be set before the bind, on this socket and on the one that shares the port
    // later.
    Share(m_Socket);
    // The port stays 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Socket, name, size) != 0 || getsockname(m_Socket, name, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "No free port");
    m_Number = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort()
{
    close(m_Socket);
}

void LoopbackPort::Share(int socket)
{
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
}

} // namespace Trunel::Testing
