/*
 * Checks the splitting of paths, the copying and forced deletion of folders, and the packing of
 * several files into one run of bytes. The disk tests work in temporary directories of their own.
 * The pack tests fix the layout with one literal record and then append damaged tails to it.
 */
#include "kernel/file/FileUtil.h"

#include "platform/base/FormatError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Trunel {
namespace {

using namespace std::string_literals;

TEST(FileUtil, SplitsPaths)
{
    EXPECT_EQ(FileUtil::ClipResourcesPath("Assets/Resources/UI/a.png"), "UI/a.png");
    // The prefix is clipped only at the very start of a path.
    EXPECT_EQ(FileUtil::ClipResourcesPath("x/Assets/Resources/a"), "x/Assets/Resources/a");
    // The empty part between two slashes is kept, while the file name is left out.
    EXPECT_EQ(FileUtil::SplitDirectoryPath("a//b/c.txt", true), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(FileUtil::SplitLeftPath("a/b/c") + "|" + FileUtil::SplitLeftPath("c"), "a/b|");
    EXPECT_EQ(FileUtil::SplitRightPath("a/b/c") + "|" + FileUtil::SplitRightPath("c"), "c|c");
    EXPECT_EQ(FileUtil::SplitFileName("a.b.c") + "|" + FileUtil::SplitFileExtend("a.b.c"), "a|b.c");
}

TEST(FileUtil, ACopyReplacesOnlyTheLeadingSourcePath)
{
    const Testing::TempDir dir;
    const std::string source = dir / "src";
    // The source's absolute path appears again inside the source. Replacing each occurrence, not
    // just the leading one, would send this file to the wrong place.
    dir.Write("src" + source + "/a", "nested");
    dir.Write("src/b", "new");
    dir.Write("dest/b", "old, and longer");

    EXPECT_TRUE(FileUtil::CopyDirectory(source, dir / "dest"));
    EXPECT_EQ(dir.Read("dest" + source + "/a"), "nested");
    EXPECT_EQ(dir.Read("dest/b"), "new");
    EXPECT_FALSE(FileUtil::CopyDirectory(dir / "missing", dir / "dest"));
}

TEST(FileUtil, ForcedDeletionsRemoveLinksAndSiblingsButNothingLinkedTo)
{
    const Testing::TempDir dir;
    for (const char* file : {"keep/precious", "tree/deep/file", "tree.meta", "gone.meta"})
        dir.Write(file, "x");
    for (const char* link : {"tree/deep/link", "folderLink", "fileLink"})
        std::filesystem::create_symlink(dir / "keep", dir / link);

    EXPECT_TRUE(FileUtil::ForceDeleteDirectory(dir / "tree"));
    // With the slash at its end this path means the linked folder, not the link; even so, only the
    // link may go.
    EXPECT_TRUE(FileUtil::ForceDeleteDirectory(dir / "folderLink/"));
    EXPECT_TRUE(FileUtil::ForceDeleteFile(dir / "fileLink"));
    // Only gone.meta exists, and removing it counts as success. The second call finds nothing and
    // returns false.
    EXPECT_TRUE(FileUtil::ForceDeleteFile(dir / "gone"));
    EXPECT_FALSE(FileUtil::ForceDeleteFile(dir / "gone"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_TRUE(dir.Exists("keep/precious"));

    EXPECT_TRUE(FileUtil::ClearDirectory(dir / "keep"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "keep"));
}

// The name and the content are each stored as a zero marker, a length of four bytes with the
// lowest first, another zero marker and the bytes themselves. The suffix s keeps the zeros in the
// string.
const std::string MainRecord = "\0\4\0\0\0\0main\0\3\0\0\0\0abc"s;

TEST(FilePack, HasItsLayoutByteForByte)
{
    const Testing::TempDir dir;
    dir.Write("source", "abc");
    EXPECT_EQ(FileUtil::CombineFiles({{dir / "source", "main"}}).Text(), MainRecord);
    EXPECT_EQ(FileUtil::SplitFiles(AsBytes(MainRecord)), (FilePack{{"main", Bytes::Copy("abc")}}));
}

TEST(FilePack, DamageStopsQuietlyAtAMarkerAndIsAnErrorInALength)
{
    // A marker other than zero ends the reading, and the record begun is dropped. The second tail
    // has a huge length, but the marker after it comes first.
    for (const std::string& tail : {"\1"s, "\0\xFF\xFF\xFF\x7F\1"s, "\0\1\0\0\0\0x\1"s, "\0\1\0\0\0\0x\0\0\0\0\0\1"s})
        EXPECT_EQ(FileUtil::SplitFiles(AsBytes(MainRecord + tail)).size(), 1U);
    // These tails end too early or give a length that is negative or beyond the data. The last one
    // repeats the name "main", which is an error too.
    for (const std::string& tail : {"\0"s, "\0\xFF\xFF\xFF\x7F\0x"s, "\0\xFF\xFF\xFF\xFF\0x"s, "\0\1\0\0\0\0x"s,
                                    "\0\1\0\0\0\0x\0\xFF\xFF\xFF\x7F\0y"s, MainRecord})
        EXPECT_THROW(FileUtil::SplitFiles(AsBytes(MainRecord + tail)), FormatError);
}

} // namespace
} // namespace Trunel
