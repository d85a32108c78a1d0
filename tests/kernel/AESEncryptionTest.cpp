/*
 * Tests the encrypted envelope against the openssl command and against damaged input. The plain
 * text is a version byte, a head mark, a four-byte length with the lowest byte first, the payload,
 * a tail mark and zero bytes up to a full block. The tests cover both directions, the reason
 * logged for each rejection, the accepted key lengths and the reuse of pooled cipher objects.
 */
#include "kernel/crypto/AESEncryption.h"

#include "kernel/core/QoException.h"
#include "platform/base/crypto/CryptoError.h"
#include "platform/base/crypto/Digest.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Trunel {
namespace {

using namespace std::string_literals;

class AESEncryptionTest : public testing::Test, public Testing::TestEngine {
protected:
    // Has 32 characters, so that its first 16 or 24 serve as the shorter keys.
    static constexpr std::string_view Key = "0123456789abcdefFEDCBA9876543210";

    static AESEncryption MakeEnvelope(std::string_view key = Key)
    {
        AESEncryption envelope(key);
        envelope.SetHead("HD");
        envelope.SetTail("TL");
        return envelope;
    }

    /// `direction` is the command's "-e" or "-d".
    std::string RunOpenSsl(std::string_view direction, std::string_view key, std::string_view input)
    {
        DataDir.Write("in", input);
        // The cipher's name needs bits, so a key of 16 bytes gives aes-128-cbc. With -nopad the
        // zero bytes at the end stay visible when decrypting, and the input must be whole blocks
        // when encrypting.
        const std::string command =
            fmt::format("openssl enc {} -aes-{}-cbc -nopad -K {} -iv {} -in '{}' -out '{}'", direction, key.size() * 8,
                        Crypto::ToHex(AsBytes(key)), Crypto::ToHex(AsBytes(AESEncryption::DefaultIV)),
                        (DataDir / "in").native(), (DataDir / "out").native());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return DataDir.Read("out");
    }
};

TEST_F(AESEncryptionTest, TheOpenSslCommandReadsOurEnvelopesAndWeReadIts)
{
    // With the marks, 7 bytes fill a block exactly and 8 start the next.
    for (const auto& [keySize, payloadSize, padding] : {std::tuple(16, 0, 7), {24, 7, 0}, {32, 8, 15}, {32, 100, 3}}) {
        const std::string_view key = Key.substr(0, keySize);
        const std::string payload(payloadSize, 'p');
        // The version, marks and length take 1 + 2 + 4 + 2 = 9 bytes. A payload of 7 makes 16 and
        // needs no padding, while 8 makes 17 and needs 15 more. The s suffix keeps the zero bytes,
        // at which a plain C string would end.
        const std::string plain =
            "\1HD"s + static_cast<char>(payloadSize) + "\0\0\0"s + payload + "TL" + std::string(padding, '\0');

        const AESEncryption envelope = MakeEnvelope(key);
        EXPECT_EQ(RunOpenSsl("-d", key, envelope.Encrypt(AsBytes(payload)).Text()), plain);
        EXPECT_EQ(envelope.Decrypt(AsBytes(RunOpenSsl("-e", key, plain))), Bytes::Copy(payload));
    }
}

TEST_F(AESEncryptionTest, AnEnvelopeThatIsNotOursIsRejectedWithTheReason)
{
    // An envelope has at least 9 bytes, so the one with 8 is too short. The length is read as
    // signed, which makes four FF bytes -1, and the largest positive value must be refused as
    // well. The last two cases share one input because a wrong tail logs two messages, the
    // characters as decimals and then as hex with the lengths.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Length Wrong, DataLen=0"},
        {"\xC8HD\0\0\0\0TL"s, "AES Decrypt Error: Version Wrong, 200"},
        {"\1HD\0\0\0\0T"s, "AES Decrypt Error: Length Wrong, DataLen=8"},
        {"\1D\1\0\0\0\0TL"s, "AES Decrypt Error: Wrong Head = 68, 1"},
        {"\1D\1\2\0\0\0TL"s, "AES Decrypt Error: Head Wrong, Head=44-01, DataLen=9, RawDataLen=2"},
        {"\1HD\1\0\0\0TL"s, "RawDataLen=1"},
        {"\1HD\xFF\xFF\xFF\xFFTL"s, "RawDataLen=-1"},
        {"\1HD\xFF\xFF\xFF\x7FTL"s, "RawDataLen=2147483647"},
        {"\1HD\1\0\0\0pT\xAB"s, "AES Decrypt Error: Wrong Tail = 84, 171"},
        {"\1HD\1\0\0\0pT\xAB"s, "AES Decrypt Error: Tail Wrong, Tail=54-AB, DataLen=10, RawDataLen=1"},
    };
    const AESEncryption envelope = MakeEnvelope();
    for (const auto& [decrypted, message] : cases) {
        // Without this, a message from an earlier case could satisfy the check.
        Console.Clear();
        EXPECT_FALSE(envelope.CheckHeadAndTail(AsBytes(decrypted))) << message;
        EXPECT_TRUE(Console.Contains(message)) << message;
    }

    // The 23 bytes of payload and 9 of framing make 32, exactly two blocks.
    const Bytes ciphertext = envelope.Encrypt(AsBytes("a payload of two blocks"));
    // The wrong key yields noise that fails the envelope check, which gives an empty result. A cut
    // inside a block, as in the next line, throws instead.
    EXPECT_FALSE(MakeEnvelope(Key.substr(0, 16)).Decrypt(ciphertext));
    EXPECT_THROW(envelope.Decrypt(ciphertext.Slice(0, 17)), Crypto::CryptoError);
    EXPECT_TRUE(envelope.Decrypt(ciphertext));
}

TEST_F(AESEncryptionTest, AKeyOfTheWrongLengthIsFatal)
{
    // The last two have 16 characters in 17 bytes, and 15 in 16.
    for (const std::string& key :
         {""s, std::string(15, 'k'), std::string(33, 'k'), std::string(15, 'k') + "é", std::string(14, 'k') + "é"})
        EXPECT_THROW(AESEncryption{key}, QoException) << key;
    // One line for each of the five keys.
    EXPECT_EQ(Console.Count("[Trunel] AES Encrypt Secrect Key Wrong!"), 5);
}

TEST_F(AESEncryptionTest, AHolderReleasedInTheMiddleOfAMessageStartsAfreshForItsNextUser)
{
    const AESEncryption envelope = MakeEnvelope();
    const Bytes payload = Bytes::Copy("a payload of two blocks");
    const Bytes ciphertext = envelope.Encrypt(payload);

    std::array<std::uint8_t, 16> block{};
    Pooled<DecryptorBase> decryptor = envelope.RequestDecryptor();
    const DecryptorBase* abandoned = decryptor.get();
    // Stops after the first of two blocks. CBC mixes each block with the one before, so state left
    // in the holder would spoil the start of the next message.
    decryptor->TransformBlock(ciphertext.Slice(0, 16), block);
    envelope.ReleaseDecryptor(std::move(decryptor));
    // Does the same to an encryptor; what it is fed does not matter.
    envelope.RequestEncryptor()->TransformBlock(ciphertext.Slice(0, 16), block);

    EXPECT_EQ(envelope.Decrypt(ciphertext), payload);
    EXPECT_EQ(envelope.Encrypt(payload), ciphertext);
    // The same address shows that the pool hands out the abandoned holder again, without which the
    // two checks above would prove nothing.
    EXPECT_EQ(envelope.RequestDecryptor().get(), abandoned);
}

} // namespace
} // namespace Trunel
