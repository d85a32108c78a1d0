/*
 * Checks the basic helpers for binary data, JSON, text, files and rotations, mostly at their
 * limits. The tests share no state and can run in any order. Malformed data is expected to raise
 * FormatError, whereas TryParseInt answers with an empty optional and a short file read raises
 * std::system_error.
 */
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/File.h"
#include "platform/base/FormatError.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

#include <gtest/gtest.h>

#include <random>

namespace Trunel {
namespace {

TEST(ByteReader, ReadsLittleEndianAndRefusesWhatReachesPastTheEnd)
{
    ByteWriter writer;
    writer.WriteInt32(-2);
    writer.WriteFloat(1);
    writer.WriteInt32(3);
    writer.WriteBytes(AsBytes("12345"));
    const Bytes bytes = writer.Finish();
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early.
    EXPECT_EQ(bytes.Slice(0, 8).Text(), std::string_view("\xFE\xFF\xFF\xFF\0\0\x80\x3F", 8));

    ByteReader reader(bytes);
    // The refused count is still consumed, since the next read yields the float that follows it.
    EXPECT_THROW(reader.ReadCount(), FormatError) << "negative";
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_THROW(reader.ReadCount(2), FormatError) << "three elements of two bytes in five";
    // Eight bytes are wanted and five are left. This refusal consumes nothing, as the next read
    // still gets all five.
    EXPECT_THROW(reader.Read<std::int64_t>(), FormatError);
    EXPECT_EQ(AsText(reader.ReadBytes(5)), "12345");
}

TEST(Json, KeepsOrderAndKinds)
{
    const std::string text = R"({"z":[1,2.5,"三",null],"a":{"on":true}})";
    const Value value = Json::Parse(text);
    EXPECT_EQ(Json::Write(value), text);
    // Looking up a missing key gives an empty value that can be indexed again, so the default 7
    // comes through two missing levels.
    EXPECT_EQ(value["missing"]["deeper"].AsInt(7), 7);
    EXPECT_THROW(value["z"].AsList()[1].AsInt(), FormatError);
    EXPECT_THROW(value["a"].AsList(), FormatError);
}

TEST(Json, RefusesBrokenAndBottomlessText)
{
    // The second text is well formed but nested 100000 deep. It must be refused before recursion
    // exhausts the stack.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_THROW(Json::Parse(text), FormatError);
}

TEST(Strings, ParseIntTakesOnlyWholeDecimalIntegers)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" +12\t", 12}, {"-2147483648", INT32_MIN}, {"2147483648", {}}, {"1.5", {}}, {"12a", {}}, {"+-1", {}}, {"", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Strings::TryParseInt(text), value) << text;
}

TEST(Strings, AnExcerptIsTheWholeOfAShortTextAndTheHeadAndLengthOfALongOne)
{
    // The limit is 256 bytes: 255 and "y" just fit, one more is cut. The Chinese character takes
    // bytes 256 to 258, so the cut moves back to 255.
    const std::string head(255, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {head + "y", head + "y"},
        {head + "yz", head + "y... (257 bytes)"},
        {std::string(1000000, 'x'), std::string(256, 'x') + "... (1000000 bytes)"},
        // Not cut inside a character.
        {head + "中z", head + "... (259 bytes)"},
    };
    for (const auto& [text, excerpt] : cases)
        EXPECT_EQ(Strings::Excerpt(text), excerpt) << text.size();
    try {
        Strings::ParseInt(std::string(1000000, '1'));
        ADD_FAILURE() << "no error";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.what(), "\"" + std::string(256, '1') + "... (1000000 bytes)\" is not a decimal integer.");
    }
}

TEST(Strings, CodePointsSurviveAndMalformedBytesAreReplacedOneByOne)
{
    std::string text;
    for (const char32_t codePoint : std::u32string(U"aé中😀"))
        Strings::AppendCodePoint(text, codePoint);
    EXPECT_EQ(text, "aé中😀");

    // Two bytes of an invalid encoding and two of an unfinished character: four bytes, hence four
    // replacement characters.
    text += "\xC0\x80\xE4\xB8";
    std::u32string decoded;
    for (std::string_view rest = text; !rest.empty();)
        decoded += Strings::TakeCodePoint(rest);
    EXPECT_EQ(decoded, U"aé中😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(File, AWholeFileReadThatComesUpShortIsAnError)
{
    // The kernel's files claim a page and hold a few bytes.
    const char* path = "/sys/devices/system/cpu/online";
    if (!std::filesystem::exists(path) || std::filesystem::file_size(path) < 1024)
        GTEST_SKIP() << "no file here is shorter than its size";
    EXPECT_THROW(File::ReadAll(path), std::system_error);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack)
{
    // The X axis turns to Y about Z, then to Z about X, then back to X about Y. Another order
    // would end elsewhere.
    EXPECT_LT(glm::distance(Math::FromEuler({90, 90, 90}) * Vector3(1, 0, 0), Vector3(1, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler({0, 450, -30})), Vector3(0, 90, 330)), 1e-3);

    std::mt19937 random(1);
    for (int i = 0; i < 1000; ++i) {
        // Multiples of 15 from -360 to 345 include 90 degrees about X, where different angles
        // describe one rotation. Hence rotations are compared, not angles.
        const auto angle = [&] { return static_cast<float>(random() % 48) * 15 - 360; };
        const Quaternion rotation = Math::FromEuler({angle(), angle(), angle()});
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(Math::FromEuler(Math::ToEuler(rotation)), rotation)), 1, 1e-5);
    }
}

} // namespace
} // namespace Trunel
