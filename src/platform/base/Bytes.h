#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Trunel {

using ByteSpan = std::span<const std::uint8_t>;
using ByteBuffer = std::vector<std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Immutable bytes with shared ownership: copying or slicing copies none of them, and any thread may read them.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(ByteBuffer&& buffer);
    /// Bytes that stay valid for as long as `owner` lives.
    Bytes(std::shared_ptr<const void> owner, ByteSpan view) : m_Owner(std::move(owner)), m_View(view) {}

    static Bytes Copy(ByteSpan bytes) { return Bytes(ByteBuffer(bytes.begin(), bytes.end())); }
    static Bytes Copy(std::string_view text) { return Copy(AsBytes(text)); }

    /// Shares the storage. Throws std::out_of_range for a range that reaches past the end.
    Bytes Slice(std::size_t offset, std::size_t count) const;
    std::string_view Text() const { return AsText(m_View); }

    // The standard names make this a contiguous range, and so convertible to ByteSpan.
    const std::uint8_t* data() const { return m_View.data(); }
    std::size_t size() const { return m_View.size(); }
    bool empty() const { return m_View.empty(); }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size(); }
    std::uint8_t operator[](std::size_t index) const { return m_View[index]; }

    bool operator==(const Bytes& other) const { return std::ranges::equal(m_View, other.m_View); }

private:
    std::shared_ptr<const void> m_Owner;
    ByteSpan m_View;
};

} // namespace Trunel
