#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/FormatError.h"

#include <bit>
#include <concepts>

namespace Trunel {

/// Reads little-endian fields from bytes that may be hostile. Whatever reaches past the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : m_Bytes(bytes) {}

    std::size_t Position() const { return m_Position; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Position; }
    bool AtEnd() const { return Remaining() == 0; }

    /// A view of the next `count` bytes.
    ByteSpan ReadBytes(std::size_t count)
    {
        if (count > Remaining())
            throw FormatError("Unexpected end of data.");
        const ByteSpan bytes = m_Bytes.subspan(m_Position, count);
        m_Position += count;
        return bytes;
    }

    template <std::integral T>
    T Read()
    {
        const ByteSpan bytes = ReadBytes(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= std::uint64_t{bytes[i]} << (8 * i);
        return static_cast<T>(value);
    }

    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    float ReadFloat() { return std::bit_cast<float>(Read<std::uint32_t>()); }

    /// Accepts a count only when the rest of the data can hold that many elements of at least `elementSize` bytes,
    /// so that the caller may allocate for it.
    std::size_t CheckCount(std::int64_t count, std::size_t elementSize = 1) const
    {
        if (count < 0 || static_cast<std::uint64_t>(count) > Remaining() / elementSize)
            throw FormatError("A count is negative or larger than the data allows.");
        return static_cast<std::size_t>(count);
    }

    /// A 32-bit count, checked as by CheckCount.
    std::size_t ReadCount(std::size_t elementSize = 1) { return CheckCount(ReadInt32(), elementSize); }
    /// A 32-bit length and that many bytes.
    ByteSpan ReadBlock() { return ReadBytes(ReadCount()); }

private:
    ByteSpan m_Bytes;
    std::size_t m_Position = 0;
};

} // namespace Trunel
