/*
 * Frames outgoing messages and cuts received bytes back into messages, whatever chunks they came
 * in. AddReceiveCacheBuffer appends to a cache, PeekMessage finds the next complete message in it,
 * and UnpackReceiveCacheBuffer copies that out and moves the read position on. Both directions use
 * the same head size, so it must match the peer's before any data flows.
 */
#include "net/socket/SocketBase.h"

#include "kernel/log/Log.h"

#include <array>

namespace Trunel {

std::string_view ToString(SocketState state)
{
    // The names follow the order of SocketState, and a new state needs its name at the same place.
    constexpr std::array<std::string_view, 5> names{"Connecting", "Connected", "Closing", "Closed", "Error"};
    return names.at(static_cast<std::size_t>(state));
}

void SocketBase::SetConnectInfo(std::string address, std::uint16_t port)
{
    m_Address = std::move(address);
    m_Port = port;
}

void SocketBase::SetPacketHeadSize(int size)
{
    if (size < 1 || size > 3)
        return Log::Error("[Trunel] Socket Packet Head Size Must Between [1, 3]");
    m_PacketHeadSize = size;
}

void SocketBase::AddReceiveCacheBuffer(ByteSpan buffer)
{
    // The rest moves to the front only once it is the smaller half, so a backlog is not moved again for every chunk.
    if (m_UnpackedSize > m_ReceiveCacheBuffer.size() / 2) {
        const auto first = m_ReceiveCacheBuffer.begin();
        m_ReceiveCacheBuffer.erase(first, first + static_cast<std::ptrdiff_t>(m_UnpackedSize));
        m_UnpackedSize = 0;
    }
    m_ReceiveCacheBuffer.insert(m_ReceiveCacheBuffer.end(), buffer.begin(), buffer.end());
}

std::optional<ByteBuffer> SocketBase::PackSendBytes(ByteSpan data) const
{
    // With a 2-byte head this is 65536 - 2 - 2 = 65532, so the frame is at most 65534 bytes long.
    const std::size_t packetMaxSize = (std::size_t{1} << (8 * m_PacketHeadSize)) - m_PacketHeadSize - 2;
    if (data.size() > packetMaxSize) {
        Log::Warning("[Trunel] Socket Pack Send Message Failed: Message Size {0} > {1}", data.size(), packetMaxSize);
        return std::nullopt;
    }
    ByteBuffer frame;
    // With room for the count that a client puts in front.
    frame.reserve(2 + m_PacketHeadSize + data.size());
    // Highest byte first: a size of 300 in 2 bytes becomes 01 2C.
    for (std::size_t i = m_PacketHeadSize; i > 0; --i)
        frame.push_back(static_cast<std::uint8_t>(data.size() >> (8 * (i - 1))));
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

std::optional<Bytes> SocketBase::UnpackReceiveCacheBuffer()
{
    const std::optional<ByteSpan> message = PeekMessage();
    if (!message)
        return std::nullopt;
    m_UnpackedSize += m_PacketHeadSize + message->size();
    // The message is a view into the cache, which the next chunk may move, so the caller gets a
    // copy.
    return Bytes::Copy(*message);
}

std::optional<ByteSpan> SocketBase::PeekMessage() const
{
    const ByteSpan rest = ByteSpan(m_ReceiveCacheBuffer).subspan(m_UnpackedSize);
    // Must come first, or the unsigned subtraction further down would wrap around.
    if (rest.size() < m_PacketHeadSize)
        return std::nullopt;
    std::size_t length = 0;
    for (const std::uint8_t byte : rest.first(m_PacketHeadSize))
        length = length << 8 | byte;
    // After 00 03 and two payload bytes, 2 < 3, so the message waits for more. A length of 0 gives
    // an empty message, not null.
    if (rest.size() - m_PacketHeadSize < length)
        return std::nullopt;
    return rest.subspan(m_PacketHeadSize, length);
}

} // namespace Trunel
