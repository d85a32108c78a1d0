/*
 * Checks that a wrapped payload comes out the same from the single call and from the deserializer
 * that works one slice per update, and that both refuse damaged input. A test calls Start to
 * restart the engine with chosen settings, builds a container with Wrap or Frame and hands it to
 * both ways. The containers are put together here, as the serializers throw when asked to write.
 * Key and envelope marks have to agree between the config that Start writes and the encryption
 * that Wrap sets up.
 */
#include "resource/serialize/SerializeComponent.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/core/QoException.h"
#include "kernel/crypto/AESEncryption.h"
#include "platform/base/FormatError.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Trunel {
namespace {

class SerializeComponentTest : public testing::Test, public Testing::TestEngine {
protected:
    // Sixteen characters, a valid AES key length. Start writes it to the config and Wrap encrypts
    // with it, so a change here reaches both ends.
    static constexpr std::string_view Key = "0123456789abcdef";

    // Restarts first, so one test may call it many times. The files must be written before
    // ConfigComponent reads them, and SerializeComponent comes last because it takes its settings
    // from there. Each call replaces Serialize, so a pointer kept from before must not be used.
    void Start(std::string_view isEncrypt, std::string_view limits = "")
    {
        Restart();
        WriteConfig("Crypto.txt", fmt::format("[Crypto]\nIsEncrypt={}\nSecrectKey={}\nHead=<\nTail=>", isEncrypt, Key));
        WriteConfig("Game.txt", fmt::format("[Serialize]\n{}", limits));
        Add<ConfigComponent>().InitComponent();
        Serialize = &Add<SerializeComponent>();
        Serialize->InitComponent();
    }

    static Bytes Frame(std::string_view prefix, ByteSpan body)
    {
        ByteWriter writer;
        writer.WriteBytes(AsBytes(prefix));
        writer.WriteBlock(body);
        return writer.Finish();
    }

    // The tail matters only when encrypting. Any value other than the configured ">" gives a
    // container that decrypts but does not pass the check of its envelope.
    static Bytes Wrap(bool isEncrypted, ByteSpan payload, std::string_view tail = ">")
    {
        AESEncryption envelope(Key);
        envelope.SetHead("<");
        envelope.SetTail(tail);
        // An octal escape ends at the first character that is no octal digit, so these prefixes
        // are the byte 1 followed by the letter E or D.
        return isEncrypted ? Frame("\1Eany!", envelope.Encrypt(payload)) : Frame("\1D", payload);
    }

    /// The result, and how many updates it took.
    std::pair<std::optional<Bytes>, int> UnwrapInSlices(const Bytes& container) const
    {
        const Pooled<AsyncDeserializerBase> deserializer = Serialize->GetAsyncDeserializer(container);
        deserializer->Start();
        int updates = 0;
        // The cap ends the test if the deserializer never finishes. In that case there is neither
        // a failure nor a result, and the comparison below reports it.
        for (; !deserializer->IsSuccess() && !deserializer->IsFailure() && updates < 10'000; ++updates)
            deserializer->Update();
        EXPECT_EQ(deserializer->IsFailure(), !deserializer->GetResultData());
        return {deserializer->GetResultData(), updates};
    }

    // Null until Start has run. The editor mode test does not call Start and uses a component of
    // its own.
    SerializeComponent* Serialize = nullptr;
};

TEST_F(SerializeComponentTest, BothWaysOfUnwrappingGiveThePayloadWhateverTheSliceSize)
{
    // The fixed seed gives the same payloads in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const bool isEncrypted : {false, true}) {
        // With three loops, a buffer of 1 moves 3 bytes an update, so 333 plain bytes take 111
        // copying updates. The largest value times 3 is 6,000,000,000, which does not fit in 32
        // bits.
        for (const int bufferSize : {1, 7, 16, 100, 2'000'000'000}) {
            // Only the exact spelling "True" turns encryption on; the plain rounds show that
            // "true" does not.
            Start(isEncrypted ? "True" : "true", fmt::format("BufferSize={}\nReadLoopTimes=3", bufferSize));
            for (const int size : {0, 1, 9, 10, 333}) {
                ByteBuffer payload(size);
                std::ranges::generate(payload, [&] { return static_cast<std::uint8_t>(random()); });
                const Bytes container = Wrap(isEncrypted, payload);
                EXPECT_EQ(Serialize->Deserialize(container), Bytes::Copy(payload));
                EXPECT_EQ(UnwrapInSlices(container).first, Bytes::Copy(payload)) << bufferSize << " " << size;
            }
        }
    }
}

// A plain 5 MiB payload in 160 updates means 32768 bytes each by default. With limits of 0 and -1,
// 32769 bytes take 2 updates, so the defaults stand in for them. An empty payload still needs one
// update after the preparing one.
TEST_F(SerializeComponentTest, EachUpdateDoesNoMoreThanTheConfiguredSlice)
{
    struct Case {
        bool IsEncrypted;
        const char* Limits;
        int Size;
        int Updates;
    };
    // One update prepares. An encrypted container takes another for its check, and then some for copying.
    for (const Case& test : {Case{false, "", 5 << 20, 1 + 160},
                             {false, "BufferSize=0\nReadLoopTimes=-1", 32769, 1 + 2},
                             {false, "", 0, 1 + 1},
                             {true, "", 1 << 20, 1 + 33 + 1 + 8},
                             {true, "CopyLoopTimes=0", 1 << 20, 1 + 33 + 1 + 8},
                             {true, "BufferSize=10\nReadLoopTimes=4\nCopyLoopTimes=2", 100, 1 + 3 + 1 + 5}}) {
        Start(test.IsEncrypted ? "True" : "False", test.Limits);
        // In the last case 10 * 4 = 40 bytes are decrypted per update and 10 * 2 = 20 copied. AES
        // pads the 100 bytes to at least 112, hence 3 reads, and the 100 bytes are copied in 5
        // steps.
        EXPECT_EQ(UnwrapInSlices(Wrap(test.IsEncrypted, ByteBuffer(test.Size))).second, test.Updates) << test.Limits;
    }
}

TEST_F(SerializeComponentTest, ABadContainerFailsBothWaysWithItsReason)
{
    struct Case {
        bool IsEncrypted;
        Bytes Container;
        std::string AtOnce;
        std::string InSlices;
    };
    const Bytes abc = Bytes::Copy("ABC");
    // The forged lengths, read as little-endian signed numbers, are -1 and 2147483647, the latter
    // with three bytes behind it. The body of 17 bytes is no multiple of the 16-byte AES block.
    const Case cases[] = {
        {false, Bytes::Copy("<html>"), "Default Deserialize Error: Version Wrong!",
         "Default Deserialize Error: Version Wrong!"},
        {false, Wrap(true, abc), "Default Deserialize Error: Header Wrong!",
         "Default Deserialize Error: Header Wrong!"},
        {true, Bytes(), "Encrypt Deserialize Error: Version Wrong!", "Encrypt Deserialize Error: Version Wrong!"},
        {true, Wrap(false, abc), "Encrypt Deserialize Error: Head Wrong!", "Encrypt Deserialize Error: Header Wrong!"},
        {false, Bytes::Copy("\1D\xFF\xFF\xFF\xFF"), "Deserialize Error: ", "Default Deserialize Error: "},
        {false, Bytes::Copy("\1D\xFF\xFF\xFF\x7Fxyz"), "Deserialize Error: ", "Default Deserialize Error: "},
        {true, Frame("\1Eany!", ByteBuffer(17)), "Deserialize Error: ", "Encrypt Deserialize Error: "},
    };
    for (const Case& test : cases) {
        Start(test.IsEncrypted ? "True" : "");
        // Cases share messages, so an earlier one could otherwise satisfy the checks of this one.
        Console.Clear();
        EXPECT_FALSE(Serialize->Deserialize(test.Container));
        EXPECT_TRUE(Console.Contains("[Trunel] " + test.AtOnce)) << test.AtOnce;
        EXPECT_FALSE(UnwrapInSlices(test.Container).first);
        EXPECT_TRUE(Console.Contains("[Trunel] Async " + test.InSlices)) << test.InSlices;
    }
    // Relies on the last case being an encrypted one, which leaves the engine running with
    // encryption on.
    EXPECT_FALSE(Serialize->Deserialize(Wrap(true, abc, "!")));
    EXPECT_FALSE(UnwrapInSlices(Wrap(true, abc, "!")).first);
}

TEST_F(SerializeComponentTest, AContainerCutAnywhereFailsAndBytesBehindOneAreIgnored)
{
    const Bytes payload = Bytes::Copy("twenty bytes of text");
    for (const bool isEncrypted : {false, true}) {
        Start(isEncrypted ? "True" : "False");
        const Bytes container = Wrap(isEncrypted, payload);
        for (std::size_t size = 0; size < container.size(); ++size) {
            EXPECT_FALSE(Serialize->Deserialize(container.Slice(0, size))) << size;
            EXPECT_FALSE(UnwrapInSlices(container.Slice(0, size)).first) << size;
        }
        const Bytes longer = Bytes::Copy(std::string(container.Text()) + "more");
        EXPECT_EQ(Serialize->Deserialize(longer), payload);
        EXPECT_EQ(UnwrapInSlices(longer).first, payload);
    }
}

TEST_F(SerializeComponentTest, ADeserializerDisposedHalfWayStaysIdleAndSpoilsNothingForTheNext)
{
    Start("True", "BufferSize=16\nReadLoopTimes=1");
    const Bytes payload = Bytes::Copy(std::string(100, 'x'));
    // At 16 bytes an update the encrypted 100 bytes need at least 7 reads, so three updates leave
    // it in the middle.
    Pooled<AsyncDeserializerBase> deserializer = Serialize->GetAsyncDeserializer(Wrap(true, payload));
    deserializer->Update();
    EXPECT_EQ(deserializer->GetState(), AsyncDeserializerState::Idle);
    for (int i = 0; i < 3; ++i) {
        deserializer->Start();
        deserializer->Update();
    }
    EXPECT_EQ(deserializer->GetState(), AsyncDeserializerState::Deserialize);

    deserializer->Dispose();
    deserializer->Start();
    deserializer->Update();
    EXPECT_EQ(deserializer->GetState(), AsyncDeserializerState::Idle);
    // Gives the disposed object back before the next one is asked for. If the pool hands out the
    // same object, nothing of the half-done work may show.
    deserializer.reset();
    EXPECT_EQ(UnwrapInSlices(Wrap(true, payload)).first, payload);
}

TEST_F(SerializeComponentTest, EditorResourceModeUnwrapsNothing)
{
    Add<BaseComponent>().SetEditorResourceMode(true);
    auto& serialize = Add<SerializeComponent>();
    serialize.InitComponent();
    const Bytes data = Bytes::Copy("as it is");
    // Comparing the pointers shows that the bytes are passed through without a copy.
    EXPECT_EQ(serialize.Deserialize(data).value().data(), data.data());
    EXPECT_FALSE(serialize.GetAsyncDeserializer(data));
    EXPECT_EQ(Console.Count("Serialize Manager is Null in Editor Resource Mode!"), 2);
}

TEST_F(SerializeComponentTest, WritingAndBadSettingsAreErrors)
{
    ByteWriter stream;
    EXPECT_THROW(DefaultSerializer().Serialize(stream, {}), QoException);
    EXPECT_THROW(EncryptSerializer(nullptr).Serialize(stream, {}), QoException);
    EXPECT_THROW(Start("False", "BufferSize=large"), FormatError);
}

} // namespace
} // namespace Trunel
