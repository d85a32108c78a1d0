/*
 * Unwraps plain and encrypted containers, either in one call or through a deserializer that works
 * frame by frame. The two kinds differ in the header they accept and in whether the body then goes
 * through m_Encryption.
 */
#include "resource/serialize/ResourceSerializer.h"

#include "kernel/log/Log.h"

namespace Trunel {

void DefaultSerializer::Serialize(ByteWriter& /*stream*/, ByteSpan /*data*/) const
{
    Log::Fatal("[Trunel] Default Serialize Error: Resource Serialize Access Only in Editor!");
}

std::optional<Bytes> DefaultSerializer::Deserialize(const Bytes& container) const
{
    return ResourceContainer::ReadBody(
        container, ResourceContainer::PlainHeader,
        {"[Trunel] Default Deserialize Error: Version Wrong!", "[Trunel] Default Deserialize Error: Header Wrong!"});
}

Pooled<AsyncDeserializerBase> DefaultSerializer::GetAsyncDeserializer(Bytes container) const
{
    // It is handed out idle, so the caller still has to start it.
    return AsyncDefaultDeserializer::Create(std::move(container), m_Limits);
}

void EncryptSerializer::Serialize(ByteWriter& /*stream*/, ByteSpan /*data*/) const
{
    Log::Fatal("[Trunel] Encrypt Serialize Error: Resource Serialize Access Only in Editor!");
}

std::optional<Bytes> EncryptSerializer::Deserialize(const Bytes& container) const
{
    const auto ciphertext = ResourceContainer::ReadBody(
        container, ResourceContainer::EncryptedHeader,
        {"[Trunel] Encrypt Deserialize Error: Version Wrong!", "[Trunel] Encrypt Deserialize Error: Head Wrong!"});
    // A refused header skips decryption and gives the same empty result as a refused envelope.
    return ciphertext ? m_Encryption->Decrypt(*ciphertext) : std::nullopt;
}

Pooled<AsyncDeserializerBase> EncryptSerializer::GetAsyncDeserializer(Bytes container) const
{
    // The encryption is shared, so the deserializer can outlive this serializer.
    return AsyncEncryptDeserializer::Create(std::move(container), m_Limits, m_Encryption);
}

} // namespace Trunel
