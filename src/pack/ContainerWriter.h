#pragma once

#include "kernel/crypto/IEncryption.h"

namespace Trunel::Pack {

/// Writes what the runtime's serializers read: see ResourceContainer.
class ContainerWriter {
public:
    /// Without an envelope, containers are plain.
    explicit ContainerWriter(std::shared_ptr<const IEncryption> encryption) : m_Encryption(std::move(encryption)) {}

    Bytes Wrap(ByteSpan payload) const;

private:
    std::shared_ptr<const IEncryption> m_Encryption;
};

} // namespace Trunel::Pack
