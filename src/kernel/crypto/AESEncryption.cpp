#include "kernel/crypto/AESEncryption.h"

#include "kernel/core/QoException.h"
#include "kernel/log/Log.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

/// Without a log helper, as in a tool, a fatal log returns.
[[noreturn]] void RefuseCipherSetting(const char* message)
{
    Log::Fatal(message);
    throw QoException(message);
}

std::string JoinPrintBytes(ByteSpan bytes)
{
    return fmt::format("{}", fmt::join(bytes, ", "));
}

bool CheckMark(std::string_view name, ByteSpan found, std::string_view expected, std::size_t dataLen, int rawDataLen)
{
    if (AsText(found) == expected)
        return true;
    Log::Info("[Trunel] AES Decrypt Error: Wrong {0} = {1}", name, JoinPrintBytes(found));
    Log::Error("[Trunel] AES Decrypt Error: {0} Wrong, {0}={1}, DataLen={2}, RawDataLen={3}", name,
               fmt::format("{:02X}", fmt::join(found, "-")), dataLen, rawDataLen);
    return false;
}

} // namespace

AESEncryption::AESEncryption(std::string_view secrectKey)
{
    SetSecrectKey(secrectKey);
    SetIV(DefaultIV);
}

Bytes AESEncryption::Encrypt(ByteSpan rawData) const
{
    ByteWriter envelope;
    envelope.WriteByte(Version);
    envelope.WriteBytes(AsBytes(m_Head));
    envelope.WriteBlock(rawData);
    envelope.WriteBytes(AsBytes(m_Tail));
    return RequestEncryptor()->TransformFinalBlock(envelope.Finish());
}

std::optional<Bytes> AESEncryption::Decrypt(ByteSpan encryptData) const
{
    const Bytes envelope = RequestDecryptor()->TransformFinalBlock(encryptData);
    const std::optional<ByteSpan> payload = CheckHeadAndTail(envelope);
    if (!payload)
        return std::nullopt;
    return envelope.Slice(static_cast<std::size_t>(payload->data() - envelope.data()), payload->size());
}

std::optional<ByteSpan> AESEncryption::CheckHeadAndTail(ByteSpan decryptData) const
{
    const std::size_t dataLen = decryptData.size();
    if (dataLen > 0 && decryptData[0] != Version) {
        Log::Error("[Trunel] AES Decrypt Error: Version Wrong, {0}", int{decryptData[0]});
        return std::nullopt;
    }
    if (dataLen < GetOverhead()) {
        Log::Error("[Trunel] AES Decrypt Error: Length Wrong, DataLen={0}", dataLen);
        return std::nullopt;
    }

    ByteReader reader(decryptData.subspan(sizeof(Version)));
    const ByteSpan head = reader.ReadBytes(m_Head.size());
    const int rawDataLen = reader.ReadInt32();
    if (!CheckMark("Head", head, m_Head, dataLen, rawDataLen))
        return std::nullopt;
    if (rawDataLen < 0 || std::cmp_greater(rawDataLen, dataLen - GetOverhead())) {
        Log::Error("[Trunel] AES Decrypt Error: Raw Length Wrong, DataLen={0}, RawDataLen={1}", dataLen, rawDataLen);
        return std::nullopt;
    }
    const ByteSpan payload = reader.ReadBytes(static_cast<std::size_t>(rawDataLen));
    if (!CheckMark("Tail", reader.ReadBytes(m_Tail.size()), m_Tail, dataLen, rawDataLen))
        return std::nullopt;
    return payload;
}

void AESEncryption::SetSecrectKey(std::string_view secrectKey)
{
    // Beyond ASCII, the right number of characters may still make the wrong number of bytes.
    if (!Crypto::AesCbc::IsKeySize(Strings::CountCodePoints(secrectKey)) ||
        !Crypto::AesCbc::IsKeySize(secrectKey.size()))
        RefuseCipherSetting("[Trunel] AES Encrypt Secrect Key Wrong!");
    m_RijndaelCipher.SecrectKey = secrectKey;
}

void AESEncryption::SetIV(std::string_view iv)
{
    if (iv.size() < Crypto::AesCbc::BlockSize)
        RefuseCipherSetting("[Trunel] AES Encrypt IV Wrong!");
    m_RijndaelCipher.IV = iv;
}

std::size_t AESEncryption::GetOverhead() const
{
    return sizeof(Version) + m_Head.size() + sizeof(std::int32_t) + m_Tail.size();
}

} // namespace Trunel
