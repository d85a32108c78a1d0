/*
 * Drives the disk cache and its background jobs against real files in a data folder. TryCache and
 * Load queue work, Init starts the threads that carry it out, and Update, called in a loop by the
 * helpers, brings the results back to the test. Since nothing is written or read in the background
 * before Init, a test can first line up jobs and then watch how they interact. Write results are
 * seen through the console, loaded contents and errors through Heard.
 */
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/file/FileComponent.h"
#include "resource/cache/CacheJobs.h"
#include "resource/cache/CacheStreamAssetManager.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using enum ResourceKind;

// A version is the 32 characters after the last underscore of a path. Two of them let a test name
// two versions of one file.
const std::string VersionA(32, 'a');
const std::string VersionB(32, 'b');

class DiskCacheTest : public ::testing::Test, public Testing::TestEngine {
protected:
    // The cache is created but not initialised, so each test chooses when its threads start. Files
    // is a member initialiser and thus already exists when this body runs.
    DiskCacheTest()
    {
        Add<BaseComponent>();
        Files.InitComponent();
        Cache.emplace();
    }

    // Content and error both end up in Heard. The answer can come during this call, when the bytes
    // are still in memory, or in a later Update, when the file has to be read.
    void Load(ResourceKind kind, const std::string& path)
    {
        Cache->Load(kind, path,
                    {[this](auto&, const Bytes& data, auto, auto&) { Heard.emplace_back(data.Text()); },
                     [this](auto&, const std::string& error, auto&) { Heard.push_back(error); }},
                    {});
    }

    template <class Condition>
    void UpdateUntil(Condition condition)
    {
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_TRUE(Testing::WaitUntil([&] {
            Cache->Update();
            return condition();
        }));
    }
    // Counts failed writes as well as finished ones, so a write that fails does not make the wait
    // run out. The count is a total for the console and not only for writes since the last wait.
    void AwaitWrites(int count)
    {
        UpdateUntil([&] { return Console.Count("Cache Done!") + Console.Count("Writer Write Cache") >= count; });
    }

    FileComponent& Files = Add<FileComponent>();
    std::optional<CacheStreamAssetManager> Cache;
    std::vector<std::string> Heard;
    const std::string Path = "ui/main_" + VersionA;
    const std::string FullPath = "Download/" + Path;
};

TEST_F(DiskCacheTest, OnlyAVersionedPathInsideTheCacheIsStored)
{
    Cache->Init();
    // In turn: a version of 33 characters, one of 31, a suffix behind it, no name, no underscore,
    // and two paths that climb out of the cache folder, the second one from its middle.
    for (const std::string& path : {Path + "a", Path.substr(0, Path.size() - 1), Path + ".bin", "_" + VersionA,
                                    VersionA, "../saves_" + VersionA, "a/../../b_" + VersionA}) {
        Cache->TryCache(StreamAsset, path, Bytes::Copy("bad"));
        Cache->TryCache(Resource, path, Bytes::Copy("bad"));
        EXPECT_FALSE(Cache->Has(StreamAsset, path) || Cache->Has(Resource, path)) << path;
    }
    // Far beyond the usual 255-byte limit for a file name, so the lookup has to answer false
    // instead of failing.
    EXPECT_FALSE(Cache->Has(Resource, std::string(5000, 'x') + Path));
    Cache->TryCache(StreamAsset, Path, Bytes::Copy("archive"));
    DataDir.Write(FullPath + ".tmp", "left over from a crash");
    Cache->TryCache(Resource, Path, Bytes::Copy("other"));
    AwaitWrites(2);

    EXPECT_EQ(Console.Count("Cache Done!"), 2);
    EXPECT_EQ(DataDir.Read("Download/StreamingAssets/" + Path), "archive");
    EXPECT_EQ(DataDir.Read(FullPath), "other");
    EXPECT_FALSE(DataDir.Exists(FullPath + ".tmp"));
}

TEST_F(DiskCacheTest, ServesFromMemoryUntilTheWriteIsDoneAndThenReadsOnceForAll)
{
    const std::string content(5000, 'x');
    // No thread runs yet, so the Load below is answered at once from memory. It hears the first
    // content, as a second TryCache of a known version changes nothing.
    Cache->TryCache(Resource, Path, Bytes::Copy(content));
    Cache->TryCache(Resource, Path, Bytes::Copy("the same version again"));
    Load(Resource, Path);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre(content));

    Cache->Init();
    AwaitWrites(1);
    Load(Resource, Path);
    Load(Resource, Path);
    // After the write the bytes come from the file, so nothing is heard before an Update. The two
    // loads share one read and are both told in the same Update.
    EXPECT_TRUE(Heard.empty());
    UpdateUntil([&] { return !Heard.empty(); });
    EXPECT_THAT(Heard, ElementsAre(content, content));
}

TEST_F(DiskCacheTest, OneVersionOfAFileIsKnownAtATime)
{
    // Both versions lie on disk, but the first one asked for is the one remembered, and the other
    // counts as absent. Storing the newer one replaces it, and a late Drop of the old version must
    // not remove the new.
    const std::string newer = "ui/main_" + VersionB;
    DataDir.Write(FullPath, "");
    DataDir.Write("Download/" + newer, "");
    EXPECT_FALSE(Cache->Has(StreamAsset, Path));
    EXPECT_TRUE(Cache->Has(Resource, Path));
    EXPECT_FALSE(Cache->Has(Resource, newer));

    Cache->TryCache(Resource, newer, Bytes::Copy("new"));
    Cache->Drop(Resource, Path);
    EXPECT_TRUE(Cache->Has(Resource, newer));
    EXPECT_FALSE(Cache->Has(Resource, Path));
}

TEST_F(DiskCacheTest, AVersionThatCannotBeReadOrWrittenIsDropped)
{
    Cache->Init();
    DataDir.Write(FullPath, "content");
    ASSERT_TRUE(Cache->Has(Resource, Path));
    Files.GetFileSize(FullPath);
    // The lock makes the read fail and also keeps the file from being deleted. The cache must
    // still forget the version, or each later load would run into the same file.
    Files.SetIsLock(FullPath, true);

    Load(Resource, Path);
    UpdateUntil([&] { return !Heard.empty(); });
    EXPECT_THAT(Heard, ElementsAre("ThreadCacheStreamAssetReader Read File Error: " + FullPath + " File is Lock!"));
    EXPECT_FALSE(Cache->Has(Resource, Path)) << "though a locked file cannot be deleted";

    Cache->TryCache(Resource, Path, Bytes::Copy("again"));
    AwaitWrites(1);
    EXPECT_TRUE(Console.Contains("ThreadCacheStreamAssetWriter Write Cache Error: " + FullPath + " is Locked!"));
    EXPECT_FALSE(Cache->Has(Resource, Path));
}

TEST_F(DiskCacheTest, AFileDroppedBeforeItIsWrittenDoesNotComeBack)
{
    const std::string replaced = "replaced_" + VersionA;
    for (const std::string& path : {Path, replaced}) {
        Cache->TryCache(Resource, path, Bytes::Copy("bad"));
        Cache->Drop(Resource, path);
    }
    Cache->TryCache(Resource, replaced, Bytes::Copy("good"));
    Cache->Init();
    // Dropping does not cancel a queued write: both bad contents and the good one are still
    // written. The dropped file is removed afterwards, while for the replaced path the last
    // content has to win.
    AwaitWrites(3);

    EXPECT_FALSE(Cache->Has(Resource, Path));
    EXPECT_FALSE(DataDir.Exists(FullPath));
    EXPECT_EQ(DataDir.Read("Download/" + replaced), "good");
}

TEST_F(DiskCacheTest, QuittingLeavesNoDroppedFileBehind)
{
    Cache->TryCache(Resource, Path, Bytes::Copy("bad"));
    Cache->Drop(Resource, Path);
    Cache->Init();
    // Waits without calling Update, so the finished write has not been handled yet. Quitting
    // itself then has to delete the file.
    ASSERT_TRUE(Testing::WaitUntil([&] { return DataDir.Exists(FullPath); }));
    Engine::Host::Get().NotifyQuit();
    EXPECT_FALSE(DataDir.Exists(FullPath));
}

TEST_F(DiskCacheTest, AFileThatShrinksOrIsMissingIsAFailedRead)
{
    FileManager& files = *FileComponent::FindFileManager();
    EXPECT_THAT(CacheStreamAssetReadData(files, FullPath)()->ErrorMessage, Optional(HasSubstr("File Not Exists!")));

    DataDir.Write(FullPath, std::string(3000, 'x'));
    CacheStreamAssetReadData read(files, FullPath);
    // One step has to run before the file is cut from 3000 to 1500 bytes, so that the read is
    // already under way when the end goes missing.
    std::optional<CacheResult> result = read();
    std::filesystem::resize_file(DataDir / FullPath, 1500);
    while (!result)
        result = read();
    EXPECT_THAT(result->ErrorMessage, Optional(HasSubstr("Read Error!")));
}

// With two places the rounds are ab, ab, bc, bd. The job a ends in the second round and c takes
// its place in the third, then d follows c. A job returns nullopt to be called again and a result
// when it is done.
TEST_F(DiskCacheTest, AThreadTakesTurnsAmongSoManyJobsAndStartsOnce)
{
    std::string turns;
    std::size_t finished = 0;
    CacheThread thread("Reader");
    for (auto [name, steps] : {std::pair('a', 2), std::pair('b', 4), std::pair('c', 1), std::pair('d', 1)}) {
        thread.Post([&turns, name = name, steps = steps]() mutable {
            turns += name;
            return --steps == 0 ? std::optional(CacheResult{}) : std::nullopt;
        });
    }
    thread.Start(2);
    thread.Start(2);
    // The string is written on the other thread, so it is read only after all four results have
    // been taken.
    ASSERT_TRUE(Testing::WaitUntil([&] { return (finished += thread.TakeResults().size()) == 4; }));
    EXPECT_EQ(turns, "ababbcbd");
    EXPECT_EQ(Console.Count("[Trunel] Reader Thread Has Started!"), 1);
}

/// A setting of Game.txt, and the order in which three long reads and a short one, asked for in that order, end.
class DiskCacheReadLimitTest : public DiskCacheTest,
                               public ::testing::WithParamInterface<std::pair<std::string_view, std::string_view>> {};

TEST_P(DiskCacheReadLimitTest, GameTxtBoundsTheFilesThatAreReadAtOnce)
{
    const auto [setting, order] = GetParam();
    WriteConfig("Game.txt", fmt::format("[Cache]\n{}", setting));
    // The cache object already exists here, so the limit cannot be read in its constructor.
    Add<ConfigComponent>().InitComponent();
    std::string ended;
    for (auto [name, size] :
         {std::pair('a', 64 * 1024), std::pair('b', 64 * 1024), std::pair('c', 64 * 1024), std::pair('s', 1)}) {
        const std::string path = std::string(1, name) + "_" + VersionA;
        DataDir.Write("Download/" + path, std::string(size, name));
        Cache->Load(Resource, path,
                    {[&ended, name](auto&, auto&, auto, auto&) { ended += name; },
                     [](auto&, const std::string& error, auto&) { ADD_FAILURE() << error; }},
                    {});
    }
    // Started only now, the reader finds all four waiting. Each running read takes one chunk a turn, so the short
    // one ends first unless it has to wait for a place.
    Cache->Init();
    UpdateUntil([&] { return ended.size() == 4; });
    EXPECT_EQ(ended, order);
}

// With three places the long reads fill them and end in the same round, before the short one gets
// its turn. With four the short one ends in the first round. A missing or blank setting allows at
// least four.
INSTANTIATE_TEST_SUITE_P(Settings, DiskCacheReadLimitTest,
                         ::testing::Values(std::pair("MaxReadCacheCount = 3", "abcs"),
                                           std::pair("MaxReadCacheCount = 4", "sabc"),
                                           std::pair("MaxReadCacheCount =", "sabc"), std::pair("", "sabc")));

} // namespace
} // namespace Trunel
