#include "resource/serialize/SerializeManager.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/crypto/AESEncryption.h"
#include "kernel/log/Log.h"

namespace Trunel {
namespace {

std::string ReadCryptoSetting(std::string_view key)
{
    return GameConfig::GetText("Crypto.txt", "Crypto", key).value_or("");
}

/// A limit of 0 or less would never let a deserializer finish, and is ignored.
void ReadDeserializeLimit(std::string_view key, int& limit)
{
    limit = GameConfig::GetPositiveInt("Game.txt", "Serialize", key, limit);
}

} // namespace

std::shared_ptr<const IEncryption> SerializeManager::CreateEncryption(const CryptoSettings& settings)
{
    if (settings("IsEncrypt") != "True")
        return nullptr;
    const auto encryption = std::make_shared<AESEncryption>(settings("SecrectKey"));
    encryption->SetHead(settings("Head"));
    encryption->SetTail(settings("Tail"));
    return encryption;
}

std::optional<Bytes> SerializeManager::Deserialize(const Bytes& data) const
{
    try {
        return m_ResourceSerializer->Deserialize(data);
    } catch (const std::exception& error) {
        Log::Error("[Trunel] Deserialize Error: {0}", error.what());
        return std::nullopt;
    }
}

Pooled<AsyncDeserializerBase> SerializeManager::GetAsyncDeserializer(Bytes data) const
{
    return m_ResourceSerializer->GetAsyncDeserializer(std::move(data));
}

void SerializeManager::InitResourseSerializer()
{
    DeserializeLimits limits;
    ReadDeserializeLimit("BufferSize", limits.ReadBufferSize);
    ReadDeserializeLimit("ReadLoopTimes", limits.ReadLoopTimes);

    if (auto encryption = CreateEncryption(ReadCryptoSetting)) {
        ReadDeserializeLimit("CopyLoopTimes", limits.CopyLoopTimes);
        m_ResourceSerializer = std::make_unique<EncryptSerializer>(std::move(encryption), limits);
        Log::Info("[Trunel] Use Encrypt Serializer!");
    } else {
        m_ResourceSerializer = std::make_unique<DefaultSerializer>(limits);
        Log::Info("[Trunel] Use Default Serializer!");
    }
}

} // namespace Trunel
