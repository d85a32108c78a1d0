/*
 * Encrypts script chunks and checks that they decrypt only with the same name, secret, loop count
 * and page size, and that other input raises FormatError. The offsets used here follow one layout:
 * a header of 20 bytes, then each page with its tag of 16.
 */
#include "platform/lua/ChunkCipher.h"

#include "platform/base/FormatError.h"

#include <gmock/gmock.h>

namespace Trunel::Lua {
namespace {

TEST(ChunkCipher, RoundTripsAroundThePageSizeAndHidesRepeatedPages)
{
    const ChunkCipher cipher("secret", 2, 16);
    // Covers the empty script and the sizes on both sides of a page of 16.
    for (const std::size_t size : {0, 1, 15, 16, 17, 32, 100}) {
        const std::string script(size, 'x');
        const Bytes chunk = cipher.Encrypt("a.b", AsBytes(script));
        EXPECT_EQ(cipher.Decrypt("a.b", chunk).Text(), script);
        EXPECT_EQ(chunk, ChunkCipher("secret", 2, 16).Encrypt("a.b", AsBytes(script)));
    }

    // After the 20 bytes of the header, each page is followed by a tag of 16.
    const Bytes twins = cipher.Encrypt("a.b", AsBytes(std::string(48, 'x')));
    const Bytes edited = cipher.Encrypt("a.b", AsBytes(std::string(47, 'x') + "y"));
    // The second page starts at 20 + 16 + 16 = 52. Equal pages must differ once encrypted, and a
    // change to the last byte must alter the first page too.
    EXPECT_NE(twins.Slice(20, 16), twins.Slice(52, 16));
    EXPECT_NE(twins.Slice(20, 16), edited.Slice(20, 16));
}

TEST(ChunkCipher, RefusesOtherSettingsAndAnyChangeToAChunk)
{
    const ChunkCipher cipher("secret", 0, 8);
    const Bytes chunk = cipher.Encrypt("main", AsBytes("return 'three pages...'"));
    // A loop count of 0 means the default one.
    EXPECT_NO_THROW(ChunkCipher("secret", ChunkCipher::DefaultLoopCount, 8).Decrypt("main", chunk));

    for (const ChunkCipher& other : {ChunkCipher("", 0, 8), ChunkCipher("secret", 9, 8), ChunkCipher("secret", 0, 9)})
        EXPECT_THROW(other.Decrypt("main", chunk), FormatError);
    EXPECT_THROW(cipher.Decrypt("other", chunk), FormatError);

    for (std::size_t i = 0; i < chunk.size(); ++i) {
        ByteBuffer altered(chunk.begin(), chunk.end());
        altered[i] ^= 1;
        EXPECT_THROW(cipher.Decrypt("main", altered), FormatError) << "byte " << i;
        EXPECT_THROW(cipher.Decrypt("main", chunk.Slice(0, i)), FormatError) << "cut at " << i;
    }

    ByteBuffer swapped(chunk.begin(), chunk.end());
    // Pages of 8 with their tags take 24 bytes, so this exchanges bytes 20 to 43 with 44 to 67:
    // two intact pages in the wrong order.
    std::swap_ranges(&swapped[20], &swapped[44], &swapped[44]);
    EXPECT_THROW(cipher.Decrypt("main", swapped), FormatError);
}

} // namespace
} // namespace Trunel::Lua
