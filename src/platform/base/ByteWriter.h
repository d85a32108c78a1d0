/*
 * Appends little-endian fields to a growing buffer, which Finish hands over as Bytes.
 */
#pragma once

#include "platform/base/Bytes.h"

#include <bit>
#include <concepts>
#include <stdexcept>
#include <utility>

namespace Trunel {

/// Writes what ByteReader reads.
class ByteWriter {
public:
    std::size_t Size() const { return m_Buffer.size(); }

    void WriteBytes(ByteSpan bytes) { m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end()); }

    template <std::integral T>
    void Write(T value)
    {
        // The lowest byte goes first: the 32-bit 0x01020304 becomes 04 03 02 01. A negative value
        // is widened with its sign and then cut to size, so -2 becomes FE FF FF FF.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_Buffer.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }

    void WriteByte(std::uint8_t value) { Write(value); }
    void WriteInt32(std::int32_t value) { Write(value); }
    void WriteFloat(float value) { Write(std::bit_cast<std::uint32_t>(value)); }

    void WriteCount(std::size_t count)
    {
        // The field is signed, as ByteReader reads it, so the largest count is 2147483647.
        if (!std::in_range<std::int32_t>(count))
            throw std::length_error("A count does not fit its 32-bit field.");
        WriteInt32(static_cast<std::int32_t>(count));
    }

    void WriteBlock(ByteSpan bytes)
    {
        // Throws for an oversized block before anything is appended.
        WriteCount(bytes.size());
        WriteBytes(bytes);
    }

    /// Hands over what was written, and starts afresh.
    Bytes Finish() { return Bytes(std::exchange(m_Buffer, {})); }

private:
    ByteBuffer m_Buffer;
};

} // namespace Trunel
