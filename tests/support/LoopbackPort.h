#pragma once

#include <cstdint>

namespace Trunel::Testing {

/// A TCP port of 127.0.0.1 that no other test can get. It refuses connections while nothing listens on it.
class LoopbackPort {
public:
    LoopbackPort();
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    std::uint16_t Number() const { return m_Number; }

    /// Lets a socket bind to a port that is held this way.
    static void Share(int socket);

private:
    int m_Socket;
    std::uint16_t m_Number = 0;
};

} // namespace Trunel::Testing
