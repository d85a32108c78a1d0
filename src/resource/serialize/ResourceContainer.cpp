/*
 * Checks the leading bytes of a container and finds the body behind them.
 */
#include "resource/serialize/ResourceContainer.h"

#include "kernel/log/Log.h"
#include "platform/base/ByteReader.h"

namespace Trunel {

std::optional<Bytes> ResourceContainer::ReadBody(const Bytes& container, char header, const Errors& errors)
{
    ByteReader reader(container);
    if (reader.AtEnd() || reader.ReadByte() != Version) {
        Log::Error(errors.VersionWrong);
        return std::nullopt;
    }
    if (reader.AtEnd() || reader.Read<char>() != header) {
        Log::Error(errors.HeaderWrong);
        return std::nullopt;
    }
    // Unless these bytes are skipped, the length would be read from them.
    if (header == EncryptedHeader)
        reader.ReadInt32();
    const std::size_t size = reader.ReadCount();
    // The body starts at offset 6 in a plain container and 10 in an encrypted one.
    return container.Slice(reader.Position(), size);
}

} // namespace Trunel
