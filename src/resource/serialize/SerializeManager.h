#pragma once

#include "resource/serialize/ResourceSerializer.h"

#include <functional>

namespace Trunel {

/// Unwraps the kind of container that the configuration chooses. It never changes once made, so any thread may call
/// Deserialize.
class SerializeManager {
public:
    /// Looks up a key of the session "Crypto" in Crypto.txt. A missing one is the empty text.
    using CryptoSettings = std::function<std::string(std::string_view key)>;

    /// Throws for a setting that is not a number, and for a bad key.
    SerializeManager() { InitResourseSerializer(); }

    /// The envelope that the settings describe, or null when containers are plain.
    static std::shared_ptr<const IEncryption> CreateEncryption(const CryptoSettings& settings);

    /// Nothing, after logging why, for anything but a sound container of the chosen kind.
    std::optional<Bytes> Deserialize(const Bytes& data) const;
    Pooled<AsyncDeserializerBase> GetAsyncDeserializer(Bytes data) const;

private:
    void InitResourseSerializer();

    std::unique_ptr<IResourceSerializer> m_ResourceSerializer;
};

} // namespace Trunel
