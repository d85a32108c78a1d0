#pragma once

#include "platform/base/Bytes.h"

#include <optional>

namespace Trunel {

/// The wrapper around every archive, manifest and stream-asset list. Lengths are 32-bit little-endian:
///
///     version (1)   "D"   length   content
///     version (1)   "E"   4 unused bytes   length   AES envelope
struct ResourceContainer {
    static constexpr std::uint8_t Version = 1;
    static constexpr char PlainHeader = 'D';
    static constexpr char EncryptedHeader = 'E';

    /// What a reader logs about a container that is not of its kind.
    struct Errors {
        std::string_view VersionWrong;
        std::string_view HeaderWrong;
    };

    /// What follows the length, in the container's own storage. Nothing, after logging, for another version or
    /// header. Throws FormatError when the length is negative or the container ends too soon.
    static std::optional<Bytes> ReadBody(const Bytes& container, char header, const Errors& errors);
};

/// How much of a container is unwrapped in one frame: so many chunks of the buffer size.
struct DeserializeLimits {
    int ReadBufferSize = 1024;
    int ReadLoopTimes = 32;
    int CopyLoopTimes = 128;

    std::size_t GetBytesReadPerFrame() const { return ToBytes(ReadLoopTimes); }
    std::size_t GetBytesCopiedPerFrame() const { return ToBytes(CopyLoopTimes); }

private:
    std::size_t ToBytes(int chunks) const
    {
        return static_cast<std::size_t>(chunks) * static_cast<std::size_t>(ReadBufferSize);
    }
};

} // namespace Trunel
