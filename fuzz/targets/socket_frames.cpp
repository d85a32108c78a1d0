#include "fuzz/support/Fuzz.h"
#include "net/socket/ClientSocket.h"

// The first byte chooses the size of the frames' heads, the second how the stream arrives: in pieces of 1 to 256
// bytes. The rest is the stream, taken apart after each piece as the socket does.
TRUNEL_FUZZ_TARGET(bytes)
{
    if (bytes.size() < 2)
        return;
    Trunel::ClientSocket socket;
    socket.SetPacketHeadSize(1 + bytes[0] % 3);
    const std::size_t pieceSize = 1 + std::size_t{bytes[1]};
    for (Trunel::ByteSpan stream = bytes.subspan(2); !stream.empty();) {
        const Trunel::ByteSpan piece = stream.first(std::min(pieceSize, stream.size()));
        stream = stream.subspan(piece.size());
        socket.AddReceiveCacheBuffer(piece);
        while (socket.UnpackReceiveCacheBuffer()) {
        }
    }
}
