/*
 * Loads translations from XML and checks that they can be found by name, and that a refused source
 * leaves the previous one in force.
 */
#include "platform/uikit/Translation.h"

#include "platform/base/FormatError.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace Trunel::UiKit {
namespace {

using testing::Pointee;

TEST(Translation, ASourceReplacesTheLastUnlessItIsMalformed)
{
    const Testing::TestHost engine;
    // Entities are decoded, and a text of a single space is kept.
    Translation::SetStringSource(
        R"(<strings><string name="a">开始 &amp; go</string><string name="b"> </string></strings>)");
    EXPECT_THAT(Translation::Find("a"), Pointee(std::string("开始 & go")));
    EXPECT_THAT(Translation::Find("b"), Pointee(std::string(" ")));

    // "c" is read before the first source breaks off, yet it must not become visible.
    for (const char* malformed : {"<strings><string name='c'>x</strings>", "plain text"})
        EXPECT_THROW(Translation::SetStringSource(malformed), FormatError) << malformed;
    EXPECT_NE(Translation::Find("a"), nullptr);
    EXPECT_EQ(Translation::Find("c"), nullptr);

    Translation::SetStringSource("");
    EXPECT_EQ(Translation::Find("a"), nullptr);
}

} // namespace
} // namespace Trunel::UiKit
