/*
 * Wraps a payload between marks and a length, encrypts the whole, and checks each part on the way
 * back. Encrypt and CheckHeadAndTail must agree on the layout field by field, and GetOverhead must
 * count the same fields. A malformed envelope is logged and gives nothing, whereas an unusable key
 * or IV ends in a fatal log and an exception. Transforms are borrowed from the pool for each call,
 * so this object holds no state of a message.
 */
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

struct MarkErrors {
    std::string_view InDecimal;
    std::string_view InHex;
};

constexpr MarkErrors HeadErrors{"[Trunel] AES Decrypt Error: Wrong Head = {0}",
                                "[Trunel] AES Decrypt Error: Head Wrong, Head={0}, DataLen={1}, RawDataLen={2}"};
constexpr MarkErrors TailErrors{"[Trunel] AES Decrypt Error: Wrong Tail = {0}",
                                "[Trunel] AES Decrypt Error: Tail Wrong, Tail={0}, DataLen={1}, RawDataLen={2}"};

// An empty expected mark passes, since zero bytes were read for it. On a mismatch, the bytes 1 and
// 10 are logged as "1, 10" and then as "01-0A".
bool CheckMark(ByteSpan found, std::string_view expected, const MarkErrors& errors, std::size_t dataLen, int rawDataLen)
{
    if (AsText(found) == expected)
        return true;
    Log::Info(errors.InDecimal, JoinPrintBytes(found));
    Log::Error(errors.InHex, fmt::format("{:02X}", fmt::join(found, "-")), dataLen, rawDataLen);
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
    // The payload is a view into the local envelope and would dangle after the return, so it is
    // turned into an offset and sliced. With a head of 4 bytes the offset is 1 + 4 + 4 = 9.
    return envelope.Slice(static_cast<std::size_t>(payload->data() - envelope.data()), payload->size());
}

std::optional<ByteSpan> AESEncryption::CheckHeadAndTail(ByteSpan decryptData) const
{
    const std::size_t dataLen = decryptData.size();
    if (dataLen > 0 && decryptData[0] != Version) {
        Log::Error("[Trunel] AES Decrypt Error: Version Wrong, {0}", int{decryptData[0]});
        return std::nullopt;
    }
    // Keeps the head and length reads in bounds, and the subtraction further down from wrapping
    // around.
    if (dataLen < GetOverhead()) {
        Log::Error("[Trunel] AES Decrypt Error: Length Wrong, DataLen={0}", dataLen);
        return std::nullopt;
    }

    ByteReader reader(decryptData.subspan(sizeof(Version)));
    const ByteSpan head = reader.ReadBytes(m_Head.size());
    // Read before the head is checked, because the mark errors report it.
    const int rawDataLen = reader.ReadInt32();
    if (!CheckMark(head, m_Head, HeadErrors, dataLen, rawDataLen))
        return std::nullopt;
    // A limit rather than an equality, since zero padding may follow the tail: without marks, a
    // payload of 10 makes 15 bytes, padded to 16, and 10 is within 16 - 5 = 11. A negative length
    // needs its own test, as it is never greater.
    if (rawDataLen < 0 || std::cmp_greater(rawDataLen, dataLen - GetOverhead())) {
        Log::Error("[Trunel] AES Decrypt Error: Raw Length Wrong, DataLen={0}, RawDataLen={1}", dataLen, rawDataLen);
        return std::nullopt;
    }
    const ByteSpan payload = reader.ReadBytes(static_cast<std::size_t>(rawDataLen));
    if (!CheckMark(reader.ReadBytes(m_Tail.size()), m_Tail, TailErrors, dataLen, rawDataLen))
        return std::nullopt;
    return payload;
}

// Both counts must be a key size: 16 characters of which one takes two bytes make 17 bytes and are
// refused, and so are 8 two-byte characters, although they make 16 bytes.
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
