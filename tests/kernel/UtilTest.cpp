/*
 * Pins down the exact results of the text, geometry and log helpers. Formatting is tried with good
 * input, with bad input and at the length limit; the geometry tests settle the border cases of
 * touching and parallel shapes; the last test looks at which frames are left out of a stack
 * listing. The helpers are called directly, without a fixture.
 */
#include "kernel/core/QoException.h"
#include "kernel/util/LogUtil.h"
#include "kernel/util/MathUtil.h"
#include "kernel/util/TextUtil.h"
#include "platform/base/FormatError.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

TEST(TextUtil, FormatsEveryKindOfArgument)
{
    // Doubled braces stand for one literal brace, so the three on each side of the 1 are a literal
    // brace around a placeholder.
    EXPECT_EQ(TextUtil::Format("{{{1}}}/{0}{0}", "a", true), "{True}/aa");
    EXPECT_EQ(TextUtil::Format("{0} {1} {2} [{3}]", 0.1F, -3, 2.0, NullableString()), "0.1 -3 2 []");
    EXPECT_EQ(TextUtil::FormatValues("{0}{1}{2}", ValueList{false, nullptr, "{0}"}), "False{0}");
}

TEST(TextUtil, RefusesABadFormat)
{
    for (const char* format : {"{1}", "{", "}", "{}", "{0", "{-1}", "{a}"})
        EXPECT_THROW(TextUtil::Format(format, 1), FormatError) << format;
    EXPECT_THAT([] { TextUtil::FormatValues({}, {}); }, testing::ThrowsMessage<QoException>("Format is invalid."));
    EXPECT_THAT([] { TextUtil::FormatValues("", {}); }, testing::ThrowsMessage<QoException>("Args is invalid."));
}

TEST(TextUtil, RefusesAResultLongerThanALuaStringBeforeBuildingIt)
{
    const auto repeat = [](std::string_view text, std::size_t count) {
        std::string repeated;
        for (std::size_t i = 0; i < count; ++i)
            repeated += text;
        return repeated;
    };
    // Lua refuses a string of 2^31 bytes, one more than the longest it makes.
    const std::string mebibyte(std::size_t{1} << 20, 'x');
    const std::string justOver = repeat("{0}", 2048);
    // 100000 copies of a mebibyte are about 98 GiB, so the refusal has to come from adding up the
    // lengths first.
    const std::string far = repeat("{0}", 100000);
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { TextUtil::Format(justOver, mebibyte); },
             [&] { TextUtil::FormatValues(far, ValueList{mebibyte}); },
             [&] { TextUtil::FormatValues(repeat("{0}", 2047) + mebibyte, ValueList{mebibyte}); },
         }) {
        EXPECT_THAT(call, testing::ThrowsMessage<std::length_error>("resulting string too large"));
    }
    EXPECT_EQ(TextUtil::Format(repeat("{0}", 2047), "ab").size(), 4094U);
}

TEST(MathUtil, TouchingCountsAsOverlapping)
{
    EXPECT_TRUE(MathUtil::IsRectAndRectInterect(0, 0, 1, 1, 1, 1, 2, 2));
    EXPECT_FALSE(MathUtil::IsRectAndRectInterect(0, 0, 1, 1, 1.5, 0, 2, 1));
    EXPECT_FALSE(MathUtil::IsRectAndRectInterect(0, 0, 1, 1, 0, -2, 1, -1));
    // The rectangle is given by centre and size, so it reaches from -1 to 1; its nearest corner
    // (1, -1) lies 3 and 4 units from the circle's centre, which makes a distance of 5.
    EXPECT_TRUE(MathUtil::IsRectAndCircleInterect({0, 0}, {2, 2}, {4, -5}, 5));
    EXPECT_FALSE(MathUtil::IsRectAndCircleInterect({0, 0}, {2, 2}, {4, -5}, 4.99F));
    EXPECT_TRUE(MathUtil::IsRectAndCircleInterect({100, 0}, {400, 2}, {0.1F, 0}, 0));
}

TEST(MathUtil, LinesCrossUnlessParallel)
{
    using Crossing = std::tuple<bool, float, float>;
    EXPECT_EQ(MathUtil::GetLine2DInterectPoint(0, 0, 1, 1, 0, 1, 1, 0), Crossing(true, 0.5, 0.5));
    // The lines have no ends: x = 2 meets y = x + 1 at (2, 3), outside both pairs of points.
    EXPECT_EQ(MathUtil::GetLine2DInterectPoint(2, 0, 2, 1, 0, 1, 1, 2), Crossing(true, 2, 3));
    EXPECT_EQ(MathUtil::GetLine2DInterectPoint(0, 1, 1, 2, 2, 0, 2, 1), Crossing(true, 2, 3));
    EXPECT_EQ(MathUtil::GetLine2DInterectPoint(2, 0, 2, 1, 3, 0, 3, 1), Crossing(false, 0, 0));
    EXPECT_EQ(MathUtil::GetLine2DInterectPoint(0, 0, 1, 1, 0, 1, 1, 2), Crossing(false, 0, 0));
}

TEST(LogUtil, NamesTheFramesThatAreNotSkipped)
{
    EXPECT_THAT(LogUtil::GetStacksInfo(0), testing::HasSubstr("Trunel::LogUtil:GetStacksInfo()\n"));
    EXPECT_THAT(LogUtil::GetStacksInfo(2), testing::Not(testing::HasSubstr("GetStacksInfo")));
    EXPECT_EQ(LogUtil::GetStacksInfo(INT32_MAX), "");
}

} // namespace
} // namespace Trunel
