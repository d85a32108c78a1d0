/*
 * Checks that differently written URLs come to one canonical text, that text which is neither an
 * absolute URL nor an absolute path throws, and which characters form encoding leaves bare.
 */
#include "platform/base/net/Url.h"

#include "platform/base/FormatError.h"

#include <gtest/gtest.h>

namespace Trunel {
namespace {

TEST(Url, HasOneCanonicalText)
{
    // In the dot case b goes with "..", c with its encoded form and d with the last one, leaving
    // /a/. Port 80 is dropped for http but kept for https. Escaped letters are decoded, while %2f
    // stays escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.test/a/b_0f.ab?time=1#x", "http://cdn.test/a/b_0f.ab?time=1#x"},
        {"HTTP://User@CDN.Test:80", "http://User@cdn.test/"},
        {"https://[::1]:443/a//b", "https://[::1]/a//b"},
        {"https://[::1]:80?a b", "https://[::1]:80/?a%20b"},
        {"http://h/a/./b/../c/%2e%2E/d/..", "http://h/a/"},
        {"http://h/../../a", "http://h/a"},
        {"http://h/%7e%2f%41 \xC3\xA9 100%", "http://h/~%2FA%20%C3%A9%20100%25"},
        {"/app/x/../a b#1?%41", "file:///app/a%20b%231%3F%2541"},
    };
    for (const auto& [text, canonical] : cases) {
        EXPECT_EQ(Url::Canonical(text), canonical);
        // Canonical text must pass through unchanged.
        EXPECT_EQ(Url::Canonical(canonical), canonical);
    }
    for (const char* text : {"", "a/b", "cdn.test:80/a", "://h", "a/b://h", "http://a\r\nb/"})
        EXPECT_THROW(Url::Canonical(text), FormatError) << text;
}

TEST(Url, AFormKeepsOnlyLettersDigitsAndAFewMarks)
{
    EXPECT_EQ(Url::EncodeForm("aZ09-_.~*() \n\x7F\xC3\xA9"), "aZ09-_.~*()%20%0a%7f%c3%a9");
    EXPECT_EQ(Url::EncodeForm(R"(@"`&;:<>=?'/\!#%+$,{}|^[])"),
              "%40%22%60%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d");
}

} // namespace
} // namespace Trunel
