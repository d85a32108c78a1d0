/*
 * Wraps a payload as a version byte, a header and a block, encrypting it first if an encryption
 * was given.
 */
#include "pack/ContainerWriter.h"

#include "platform/base/ByteWriter.h"
#include "resource/serialize/ResourceContainer.h"

namespace Trunel::Pack {

Bytes ContainerWriter::Wrap(ByteSpan payload) const
{
    ByteWriter container;
    container.WriteByte(ResourceContainer::Version);
    if (m_Encryption) {
        container.Write(ResourceContainer::EncryptedHeader);
        // Only the encrypted form has this number between header and block.
        container.WriteInt32(0);
        container.WriteBlock(m_Encryption->Encrypt(payload));
    } else {
        container.Write(ResourceContainer::PlainHeader);
        container.WriteBlock(payload);
    }
    return container.Finish();
}

} // namespace Trunel::Pack
