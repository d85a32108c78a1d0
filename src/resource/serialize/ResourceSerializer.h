#pragma once

#include "platform/base/ByteWriter.h"
#include "resource/serialize/AsyncDeserializer.h"

namespace Trunel {

/// Reads resource containers of one kind. It keeps no state between calls, so any thread may call Deserialize.
class IResourceSerializer {
public:
    virtual ~IResourceSerializer() = default;

    /// A fatal error: containers are the packer's to write.
    virtual void Serialize(ByteWriter& stream, ByteSpan data) const = 0;
    /// Nothing, after logging why, for a container of another kind or key. Throws for a malformed one.
    virtual std::optional<Bytes> Deserialize(const Bytes& container) const = 0;
    virtual Pooled<AsyncDeserializerBase> GetAsyncDeserializer(Bytes container) const = 0;
};

class DefaultSerializer final : public IResourceSerializer {
public:
    explicit DefaultSerializer(const DeserializeLimits& limits = {}) : m_Limits(limits) {}

    void Serialize(ByteWriter& stream, ByteSpan data) const override;
    std::optional<Bytes> Deserialize(const Bytes& container) const override;
    Pooled<AsyncDeserializerBase> GetAsyncDeserializer(Bytes container) const override;

private:
    DeserializeLimits m_Limits;
};

class EncryptSerializer final : public IResourceSerializer {
public:
    explicit EncryptSerializer(std::shared_ptr<const IEncryption> encryption, const DeserializeLimits& limits = {})
        : m_Encryption(std::move(encryption)), m_Limits(limits)
    {
    }

    void Serialize(ByteWriter& stream, ByteSpan data) const override;
    std::optional<Bytes> Deserialize(const Bytes& container) const override;
    Pooled<AsyncDeserializerBase> GetAsyncDeserializer(Bytes container) const override;

private:
    std::shared_ptr<const IEncryption> m_Encryption;
    DeserializeLimits m_Limits;
};

} // namespace Trunel
