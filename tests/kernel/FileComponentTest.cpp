/*
 * Checks the file service on a real data directory: reading, writing, locking, closing of idle
 * files, moves, listings and game saves. Files stay open between calls, so a move serves as the
 * test of whether one is closed, and a second FileComponent on the same directory stands for the
 * next run of the game. Later tests cause real failures with links, an immutable file, overlong
 * folders, a file size limit and killed child processes. The last one checks how the data folder's
 * own path is normalised.
 */
#include "kernel/file/FileComponent.h"

#include "kernel/log/MobileLogFile.h"
#include "platform/engine/app/Application.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <linux/fs.h>

#include <csignal>
#include <random>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trunel {
namespace {

struct FileService : testing::Test, Testing::TestEngine {
    FileService() { Files.InitComponent(); }

    /// Only a closed file can be moved.
    bool IsOpen(const std::string& path) { return !(Files.MoveFile(path, "moved") && Files.MoveFile("moved", path)); }

    FileComponent& Files = Add<FileComponent>();
};

TEST_F(FileService, ReadingCreatesAndWritingReplacesOrAppends)
{
    EXPECT_EQ(Files.ListFiles("a"), std::nullopt);
    // Reading a missing file creates it along with its folders, whereas listing a missing folder
    // gives nullopt and creates nothing.
    EXPECT_EQ(Files.GetFileString("a/b/c"), "");
    Files.SetFileString("a/b/c", "a longer text");
    // A leading slash names the same file. The new text is shorter, so anything left of the old
    // one would show after it.
    Files.SetFileString("/a/b/c", "short");
    Files.AppendFileString("a/b/c", "中");
    EXPECT_EQ(DataDir.Read("a/b/c"), "short中");
    EXPECT_EQ(Files.ListDirectories("a"), std::vector<std::string>{"a/b"});
    EXPECT_EQ(Files.ListFiles("/a/b"), std::vector<std::string>{"a/b/c"});
}

TEST_F(FileService, BufferOperationsMoveAtMostSoManyChunks)
{
    ByteBuffer content(5000);
    // Random content from a fixed seed, so that a chunk put in the wrong place cannot match by
    // chance.
    std::ranges::generate(content, std::mt19937(1));
    EXPECT_EQ(Files.AppendFileBufferData("f", content, 0, 2), 2048);
    // A chunk has 1024 bytes, so two of them took 2048 and 2952 remain. INT32_MAX chunks would
    // overflow an int if they were multiplied out in one.
    EXPECT_EQ(Files.AppendFileBufferData("f", content, 2048, INT32_MAX), 2952);
    EXPECT_EQ(Files.AppendFileBufferData("f", content, 5000), 0);
    EXPECT_THROW(Files.AppendFileBufferData("f", content, -1), std::invalid_argument);

    const struct {
        // Offset is the place in the buffer, Seek the place in the file. Count is the least of
        // LoopTimes * 1024, 5000 - Offset and 5000 - Seek: for {4900, 1, 3} that is the least of
        // 3072, 100 and 4999, so 100.
        int Offset, Seek, LoopTimes, Count;
    } reads[] = {{0, 0, 1, 1024}, {7, 0, 3, 3072}, {0, 2500, 3, 2500}, {4900, 1, 3, 100},
                 {0, 0, 0, 0},    {0, 5000, 1, 0}, {5000, 0, 1, 0}};
    for (const auto& read : reads) {
        ByteBuffer buffer(5000);
        ASSERT_EQ(Files.ReadFileBufferData("f", buffer, read.Offset, read.Seek, read.LoopTimes), read.Count);
        EXPECT_TRUE(std::ranges::equal(ByteSpan(buffer).subspan(read.Offset, read.Count),
                                       ByteSpan(content).subspan(read.Seek, read.Count)));
    }
}

TEST_F(FileService, ALockedFileIsNeitherClosedNorDeletedNorRecycled)
{
    // A lock applies only to a file that is open, so this one is lost and has to be set again
    // after the first write.
    Files.SetIsLock("locked", true);
    EXPECT_FALSE(Files.IsLock("locked")) << "not open yet";
    Files.SetFileString("locked", "x");
    Files.SetFileString("idle", "x");
    Files.SetIsLock("locked", true);

    Step(1, 60);
    EXPECT_TRUE(IsOpen("idle")) << "idleness goes by the wall clock";
    // With no idle time required, only the interval between two sweeps is left to wait for: 59
    // seconds are too few, and one more makes the 60.
    FileComponent::FindFileManager()->SetFileObjectRecycleSec(0);
    Step(1, 59);
    EXPECT_TRUE(IsOpen("idle"));
    Step(1, 1);
    EXPECT_FALSE(IsOpen("idle"));

    // Both calls pass over the locked file, which stays open, locked and on disk until the lock is
    // taken off.
    Files.CloseAllFiles();
    Files.DeleteFile("locked");
    EXPECT_TRUE(Console.Contains("locked Can't Close Because Locked!"));
    EXPECT_TRUE(DataDir.Exists("locked") && Files.IsLock("locked"));
    Files.SetIsLock("locked", false);
    Files.DeleteFile("locked");
    EXPECT_FALSE(Files.ExistsFile("locked"));
}

TEST_F(FileService, AMoveNeverOverwrites)
{
    DataDir.Write("a", "1");
    DataDir.Write("b", "2");
    EXPECT_FALSE(Files.MoveFile("a", "b"));
    EXPECT_FALSE(Files.MoveFile("missing", "c"));
    EXPECT_TRUE(Files.MoveFile("a", "new/folder/c"));
    // "2" is still in b and "1" has arrived in c, so the refused move harmed neither file, and the
    // last one created the folders it needed.
    EXPECT_EQ(DataDir.Read("b") + DataDir.Read("new/folder/c"), "21");
}

TEST_F(FileService, AFileThatCannotBeOpenedIsReportedOnceUntilItIsClosed)
{
    // A file in the folder's place makes opening fail even for root, whom missing permissions
    // would not stop.
    DataDir.Write("blocked", "a file where the folder should be");
    Files.AppendFileString("blocked/f", "dropped");
    EXPECT_EQ(Files.GetFileString("blocked/f"), std::nullopt);
    // The append and the read both fail, but the failure is remembered and reported once.
    // CloseFile below forgets it, so the next read tries again and succeeds.
    EXPECT_EQ(Console.Count("[Trunel] Generate FileStream Error: "), 1);

    Files.DeleteFile("blocked");
    Files.CloseFile("blocked/f");
    EXPECT_EQ(Files.GetFileString("blocked/f"), "");
}

TEST_F(FileService, APathThatLeavesTheDataDirectoryIsRefused)
{
    AppDir.Write("outside", "untouched");
    DataDir.Write("inside", "");
    const std::string escape = "../" + AppDir.Path().filename().string() + "/outside";
    // The climb comes plain, after a slash and after a folder that does not exist. The last path
    // has an embedded zero byte, at which a system call would stop and take it for the existing
    // file "inside"; the explicit length 8 keeps the bytes after "inside".
    for (const std::string& path : {escape, "/" + escape, "a/../" + escape, std::string("inside\0x", 8)}) {
        EXPECT_THROW(Files.SetFileString(path, ""), std::invalid_argument);
        EXPECT_THROW(Files.DeleteFile(path), std::invalid_argument);
        EXPECT_THROW(Files.MoveFile("inside", path), std::invalid_argument);
        EXPECT_THROW(Files.ListFiles(path), std::invalid_argument);
        EXPECT_THROW(Files.SaveGameToSlot(path, ""), std::invalid_argument);
    }
    EXPECT_EQ(AppDir.Read("outside"), "untouched");
    // The one entry is "inside", so no refused call left a file or folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir.Path()), {}), 1);
    // Two dots matter only as a whole part of the path, not inside a name.
    EXPECT_NO_THROW(Files.SetFileString("a..b/..c", ""));
}

TEST_F(FileService, ASlotReadsWhatWasLastSaved)
{
    EXPECT_EQ(Files.GetGameSaveSlotData("s1"), "");
    Files.SaveGameToSlot("s1", "存档");
    EXPECT_EQ(Files.GetGameSaveSlotData("s1"), "存档");
    EXPECT_EQ(DataDir.Read("SaveGames/s1.sav"), "存档");
    Files.DeleteGameInSlot("s1");
    // The folder outlives its last slot, so the list is empty rather than nullopt.
    EXPECT_EQ(Files.ListFiles("SaveGames"), std::vector<std::string>());
}

TEST_F(FileService, StartingRemovesWhatKilledSavesLeftAndNothingElse)
{
    Files.SaveGameToSlot("s", "whole");
    Files.SaveGameToSlot("chapter/1", "one");
    // One leftover lies beside a whole slot, one has no slot yet and one is in a subfolder.
    for (const char* left : {"SaveGames/s.sav.tmp", "SaveGames/new.sav.tmp", "SaveGames/chapter/1.sav.tmp"})
        DataDir.Write(left, "cut short");
    // Each of these misses one condition: the ending .sav.tmp or the place under SaveGames.
    for (const char* kept : {"SaveGames/notes.tmp", "SaveGames/s.sav.tmp.bak", "Other/s.sav.tmp"})
        DataDir.Write(kept, "not ours");

    FileComponent& restarted = Add<FileComponent>();
    // The sweep for leftovers is part of InitComponent, so it runs before the new component serves
    // any save.
    restarted.InitComponent();
    auto listed = restarted.ListFiles("SaveGames").value();
    std::ranges::sort(listed);
    EXPECT_THAT(listed, testing::ElementsAre("SaveGames/notes.tmp", "SaveGames/s.sav", "SaveGames/s.sav.tmp.bak"));
    EXPECT_EQ(restarted.ListFiles("SaveGames/chapter"), std::vector<std::string>{"SaveGames/chapter/1.sav"});
    EXPECT_TRUE(DataDir.Exists("Other/s.sav.tmp"));
    EXPECT_EQ(restarted.GetGameSaveSlotData("s"), "whole");
    EXPECT_EQ(restarted.GetGameSaveSlotData("chapter/1"), "one");
}

TEST_F(FileService, StartingNeitherFollowsNorDeletesALink)
{
    const auto restart = [&] { Add<FileComponent>().InitComponent(); };
    AppDir.Write("elsewhere/x.sav.tmp", "not ours");
    AppDir.Write("y.sav.tmp", "not ours");
    std::filesystem::create_directory(DataDir / "SaveGames");
    // Going into this link would delete a file outside the data directory.
    std::filesystem::create_directory_symlink(AppDir / "elsewhere", DataDir / "SaveGames/link");
    std::filesystem::create_symlink(AppDir / "y.sav.tmp", DataDir / "SaveGames/y.sav.tmp");
    restart();
    EXPECT_TRUE(AppDir.Exists("elsewhere/x.sav.tmp"));
    EXPECT_TRUE(std::filesystem::is_symlink(DataDir / "SaveGames/y.sav.tmp"));
    EXPECT_EQ(AppDir.Read("y.sav.tmp"), "not ours");

    // This link leads back to its own folder, so a sweep that followed it would go round in
    // circles. The next one points to itself and cannot be resolved at all. Neither may stop the
    // sweep or count as an error.
    std::filesystem::create_directory_symlink(".", DataDir / "SaveGames/up");
    std::filesystem::create_symlink("loop", DataDir / "SaveGames/loop");
    DataDir.Write("SaveGames/a.sav.tmp", "cut short");
    restart();
    EXPECT_FALSE(DataDir.Exists("SaveGames/a.sav.tmp"));
    EXPECT_FALSE(Console.Contains("Remove Unfinished Game Saves Error"));
}

TEST_F(FileService, AListingLeavesOutALinkThatLeadsNowhereAndANameItCannotGive)
{
    Files.SaveGameToSlot("s", "");
    Files.SaveGameToSlot("chapter/1", "");
    // The target is relative to the link's own folder. A link is listed as the kind of thing it
    // leads to, under its own name.
    std::filesystem::create_symlink("s.sav", DataDir / "SaveGames/to-s.sav");
    std::filesystem::create_directory_symlink("chapter", DataDir / "SaveGames/to-chapter");
    std::filesystem::create_symlink("loop", DataDir / "SaveGames/loop");
    std::filesystem::create_symlink("gone", DataDir / "SaveGames/broken");
    // Listed in "/" form, these would name other paths.
    DataDir.Write("SaveGames/..\\backup.sav", "");
    DataDir.Write("SaveGames/a\\b/c.sav", "");

    // The order of a directory's entries is unspecified, so listings are sorted before they are
    // compared.
    const auto sorted = [](PathList paths) {
        std::ranges::sort(paths.value());
        return paths.value();
    };
    EXPECT_THAT(sorted(Files.ListFiles("SaveGames")), testing::ElementsAre("SaveGames/s.sav", "SaveGames/to-s.sav"));
    EXPECT_THAT(sorted(Files.ListDirectories("SaveGames")),
                testing::ElementsAre("SaveGames/chapter", "SaveGames/to-chapter"));
    EXPECT_EQ(Files.ListFiles("SaveGames/to-chapter"), std::vector<std::string>{"SaveGames/to-chapter/1.sav"});
}

TEST_F(FileService, StartingGoesOnPastANameThatTheFileServiceRefuses)
{
    // To Linux a backslash is part of a name, but the file service takes it for a separator. The
    // first name would then mean backup.sav.tmp outside SaveGames, so deleting by it would hit
    // another file.
    const char* refused[] = {"SaveGames/..\\backup.sav.tmp", "SaveGames/x/y/a\\..\\b/c.sav.tmp"};
    const char* left[] = {"SaveGames/a.sav.tmp", "SaveGames/x/y/b.sav.tmp", "SaveGames/x/y/z/c.sav.tmp"};
    for (const char* path : refused)
        DataDir.Write(path, "cut short");
    for (const char* path : left)
        DataDir.Write(path, "cut short");

    FileComponent& restarted = Add<FileComponent>();
    // A refused name must not throw out of InitComponent. It is reported, once for each name, and
    // the sweep goes on to the leftovers around it and in deeper folders.
    ASSERT_NO_THROW(restarted.InitComponent());
    EXPECT_TRUE(restarted.HasInit());
    for (const char* path : left)
        EXPECT_FALSE(DataDir.Exists(path)) << path;
    for (const char* path : refused)
        EXPECT_TRUE(DataDir.Exists(path)) << path;
    EXPECT_EQ(Console.Count("[Trunel] Remove Unfinished Game Saves Error: The path leaves the data directory: "), 2);
}

/// A file that not even root may delete, while this lives. Not every file system keeps the flag.
struct Undeletable {
    // Set uses the descriptor, so File has to be declared, and thereby initialised, before IsSet.
    explicit Undeletable(const std::filesystem::path& path) : File(open(path.c_str(), O_RDONLY)), IsSet(Set(true)) {}
    ~Undeletable()
    {
        // The flag has to go first, or the temporary directory could not be removed after the
        // test.
        Set(false);
        close(File);
    }

    bool Set(bool isImmutable) const
    {
        int flags = 0;
        // The flags are read first because setting them replaces the whole set. Set returns false
        // where the file system has no such flags or the process may not change them, and the test
        // is then skipped.
        if (ioctl(File, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(File, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int File;
    bool IsSet;
};

TEST_F(FileService, StartingGoesOnPastALeftoverThatCannotBeDeleted)
{
    for (const char* name : {"a", "b", "c", "d"})
        DataDir.Write("SaveGames/" + std::string(name) + ".sav.tmp", "cut short");
    // The first that the sweep comes to, so that the others come after it.
    const std::filesystem::path first = std::filesystem::directory_iterator(DataDir / "SaveGames")->path();
    const Undeletable stuck(first);
    if (!stuck.IsSet)
        GTEST_SKIP() << "This file system has no immutable files.";

    Add<FileComponent>().InitComponent();
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(DataDir / "SaveGames"), {}),
              std::vector{first});
    EXPECT_EQ(Console.Count("[Trunel] Remove Unfinished Game Saves Error: "), 1);
}

/// Folders nested past the longest path that the system takes: no one, root included, can list the deepest.
struct TooDeepToList {
    // Twenty levels of a 250-letter name and a slash make 5020 bytes, more than the 4096 of
    // PATH_MAX on Linux, while each single name stays within the limit of 255.
    static constexpr int Depth = 20;

    explicit TooDeepToList(const std::filesystem::path& parent) : Parent(parent)
    {
        int folder = open(parent.c_str(), O_DIRECTORY);
        for (int level = 0; level < Depth; ++level) {
            mkdirat(folder, Name.c_str(), 0755);
            // Each folder is made and opened relative to the one above it, as the whole path would
            // soon be too long. Only then is the outer one closed, so few descriptors are open at
            // a time.
            const int inner = openat(folder, Name.c_str(), O_DIRECTORY);
            close(folder);
            folder = inner;
        }
        close(folder);
    }

    /// By steps, since a clean-up that goes by whole paths cannot reach the deepest.
    ~TooDeepToList() { Remove(open(Parent.c_str(), O_DIRECTORY), Depth); }

    // Takes over the descriptor and closes it. The recursion empties the inner folder before
    // unlinkat, which removes only empty ones; at the bottom, one descriptor for each level is
    // open.
    void Remove(int folder, int levels)
    {
        if (levels > 0) {
            Remove(openat(folder, Name.c_str(), O_DIRECTORY), levels - 1);
            unlinkat(folder, Name.c_str(), AT_REMOVEDIR);
        }
        close(folder);
    }

    std::filesystem::path Parent;
    const std::string Name = std::string(250, 'd');
};

TEST_F(FileService, StartingGoesOnPastAFolderThatCannotBeRead)
{
    const char* left[] = {"SaveGames/a.sav.tmp", "SaveGames/deep/b.sav.tmp", "SaveGames/other/c.sav.tmp",
                          "SaveGames/other/deep/d.sav.tmp"};
    for (const char* path : left)
        DataDir.Write(path, "cut short");
    // Built after the files, since writing them creates the parent folders it opens, and destroyed
    // before the fixture cleans up.
    const TooDeepToList deep(DataDir / "SaveGames/deep");
    const TooDeepToList deeper(DataDir / "SaveGames/other/deep");
    ASSERT_GT((DataDir / "SaveGames/deep").native().size() + deep.Depth * (deep.Name.size() + 1), PATH_MAX);

    Add<FileComponent>().InitComponent();
    for (const char* path : left)
        EXPECT_FALSE(DataDir.Exists(path)) << path;
    // One report for each folder that cannot be read; the leftovers beside them are still deleted.
    EXPECT_EQ(Console.Count("[Trunel] Remove Unfinished Game Saves Error: "), 2);
}

TEST_F(FileService, ASaveThatRunsOutOfSpaceFailsAndKeepsTheOldText)
{
    Files.SaveGameToSlot("s", "old");
    // A child process, because the size limit would otherwise hold for the rest of the test run.
    const pid_t child = fork();
    if (child == 0) {
        const rlimit tiny{8, 8};
        // Going over the limit raises SIGXFSZ, which kills by default. Ignored, it lets the write
        // fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        try {
            Files.SaveGameToSlot("s", "more than fits");
        } catch (const std::system_error&) {
            // _exit skips the destructors; a normal return would let the child clean up the
            // directory it shares with the parent and run further tests.
            _exit(0);
        }
        _exit(1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Files.GetGameSaveSlotData("s"), "old");
    // Only the slot itself is left, so the failed save removed its unfinished file.
    EXPECT_EQ(Files.ListFiles("SaveGames").value().size(), 1U);
}

TEST_F(FileService, AProcessKilledWhileSavingLeavesAWholeSlot)
{
    // The lengths differ as well as the letters, so a cut or mixed slot equals neither text.
    const std::string texts[] = {std::string(300000, 'a'), std::string(200000, 'b')};
    Files.SaveGameToSlot("s", texts[0]);
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        // The pipe tells the parent when saving begins. The child closes its writing end just
        // before the first save, and nothing is ever sent.
        int isSaving[2];
        ASSERT_EQ(pipe(isSaving), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(isSaving[1]);
            // Runs until the kill. Starting from the round's number alternates which text is saved
            // first.
            for (int i = round;; ++i)
                Files.SaveGameToSlot("s", texts[i % 2]);
        }
        char none = 0;
        // The parent must close its own writing end before it reads, or the end of the pipe would
        // never come.
        close(isSaving[1]);
        EXPECT_EQ(read(isSaving[0], &none, 1), 0);
        close(isSaving[0]);
        // Not a wait for anything: it spreads the kills over the steps of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        // The child must be gone before the slot is read; otherwise it might still be saving.
        waitpid(child, nullptr, 0);

        const std::string slot = DataDir.Read("SaveGames/s.sav");
        ASSERT_TRUE(slot == texts[0] || slot == texts[1]) << slot.size() << " bytes in round " << round;
    }
    FileComponent& restarted = Add<FileComponent>();
    restarted.InitComponent();
    EXPECT_EQ(restarted.ListFiles("SaveGames"), std::vector<std::string>{"SaveGames/s.sav"});
}

TEST(DataFolder, AFolderThatIsNotThereYetGivesPathsWithOneSeparator)
{
    const Testing::TempDir dir;
    // weakly_canonical also accepts a path whose last part does not exist yet, so the expected
    // folder is known before it is created.
    const std::string folder = (std::filesystem::weakly_canonical(dir.Path()) / "data").native();
    for (const bool isThere : {false, true}) {
        if (isThere)
            std::filesystem::create_directories(folder);
        // Each of these forms names the same folder, the last one through "old", which does not
        // exist.
        for (const char* given : {"data", "data/", "data/.", "data/old/.."}) {
            const Engine::Host host({.AppPath = dir / given, .PersistentDataPath = dir / given});
            EXPECT_EQ(Engine::Application::GetPersistentDataPath(), folder) << given;
            EXPECT_EQ(Engine::Application::GetDataPath(), folder) << given;
            EXPECT_EQ(FileManager().GetFullFilePath("SaveGames/s.sav"), folder + "/SaveGames/s.sav") << given;
            EXPECT_THAT(MobileLogFile().GetLogFilePath(), testing::StartsWith(folder + "/Logs/Mobile-")) << given;
        }
    }
}

} // namespace
} // namespace Trunel
