/*
 * Checks the way of a log line from Log into its file, across threads, failures and shutdown, and
 * the web helper, which writes to the console instead. The fixture starts the logger before the
 * file service, so a test decides with Files.InitComponent() when writing to disk can begin. Where
 * a test reads the whole file, it stops the logger first, so that waiting lines are written.
 */
#include "kernel/log/Log.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/QoException.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/WebLogHelper.h"
#include "platform/base/ScopeExit.h"
#include "platform/engine/core/Console.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <set>

namespace Trunel {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

struct LogFile : testing::Test, Testing::TestEngine {
    LogFile()
    {
        Add<ConfigComponent>().InitComponent();
        Log::InitLogger(std::nullopt);
        // The logger's first console line ends with the path of its file, which depends on the
        // time and cannot be known beforehand.
        const std::string opened = Console.Lines().at(0);
        Path = opened.substr(opened.find("Logs/Mobile-"));
    }

    /// Four threads log numbered lines and use files of their own while the recycler closes whatever it can.
    void LogFromThreads(int lineCount)
    {
        Engine::Console::SetEcho(false);
        // Restores the echo even when the assertion below leaves the function early.
        const ScopeExit restoreEcho([] { Engine::Console::SetEcho(true); });
        const std::shared_ptr<FileManager> files = FileComponent::FindFileManager();
        files->SetFileObjectRecycleSec(0);
        std::atomic<int> running = 4;
        // Declared after what the threads use by reference, so it is destroyed first and joins
        // them while those variables still exist.
        std::vector<std::jthread> threads;
        for (int id = 0; id < 4; ++id) {
            // The id is copied, since the loop changes it while the threads run.
            threads.emplace_back([&, id] {
                for (int i = 0; i < lineCount; ++i) {
                    i % 50 == 0 ? Log::Warning("#{0} {1}", id, i) : Log::Info("#{0} {1}", id, i);
                    files->AppendFileString("shared", "x");
                }
                --running;
            });
        }
        // Stepping frames rather than just waiting keeps the recycler at work against the writers.
        ASSERT_TRUE(StepUntil([&] { return running == 0; }, 60));
        EXPECT_EQ(files->GetFileSize("shared"), 4 * lineCount);
    }

    FileComponent& Files = Add<FileComponent>();
    std::string Path;
};

TEST_F(LogFile, EarlyLinesWaitForTheFileServiceAndLateOnesAreDropped)
{
    Log::Error("early {0}", 1);
    // Without arguments the text is not treated as a format, so a single brace does no harm.
    Log::Info("a brace { stands");
    Log::Debug("never");
    EXPECT_FALSE(DataDir.Exists("Logs"));

    Files.InitComponent();
    // The queued lines are written in the background, so the test waits for the last of them
    // before it goes on.
    ASSERT_TRUE(Testing::WaitUntil([&] { return Files.GetFileString(Path)->ends_with("a brace { stands\n"); }));
    Engine::Console::Exception(std::runtime_error("thrown"));
    Log::Stop();
    Log::Error("late");

    const std::string stamp = R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{4}\] )";
    EXPECT_THAT(Path, testing::MatchesRegex(R"(Logs/Mobile-[0-9.]{10}-[0-9.]{8}\.log)"));
    EXPECT_THAT(DataDir.Read(Path), ContainsRegex(stamp + "\\[Error\\] early 1\n  at "));
    EXPECT_THAT(DataDir.Read(Path), ContainsRegex("stands\n" + stamp + "runtime_error: thrown\n$"));
    EXPECT_THAT(DataDir.Read(Path), Not(HasSubstr("never")));
}

TEST_F(LogFile, FatalIsOnDiskBeforeItThrowsAndDoesNothingWithoutAHelper)
{
    Files.InitComponent();
    EXPECT_THAT([] { Log::Fatal("x"); }, testing::ThrowsMessage<QoException>("[Fatal] x"));
    // Read without Stop or Flush, since Fatal itself must have written the line.
    EXPECT_THAT(DataDir.Read(Path), HasSubstr("[Fatal] x\n"));

    Log::SetHelper(nullptr);
    // With no helper the text is not even formatted: "{9}" has no matching argument, yet nothing
    // is thrown.
    EXPECT_NO_THROW(Log::Fatal("{9}", 1));
}

TEST_F(LogFile, NoLineOfAnyThreadIsLostOrReordered)
{
    Files.InitComponent();
    LogFromThreads(500);
    Log::Stop();

    // Holds the number expected next from each thread. In "#2 17" the digit after the mark is the
    // thread and 17 must equal next[2], which then becomes 18, so a lost, repeated or swapped line
    // fails.
    std::array<int, 4> next{};
    for (const std::string& line : Strings::Split(DataDir.Read(Path), '\n')) {
        const std::size_t mark = line.find('#');
        if (mark != std::string::npos) {
            ASSERT_EQ(Strings::ParseInt(line.substr(mark + 2)), next.at(line[mark + 1] - '0')++);
        }
    }
    EXPECT_THAT(next, testing::Each(500));
}

TEST_F(LogFile, ALogFileThatCannotBeOpenedBlocksNobody)
{
    DataDir.Write("Logs", "a file where the folder should be");
    Files.InitComponent();
    Log::Flush();
    LogFromThreads(200);
    Log::Stop();
    EXPECT_EQ(Console.Count("Generate FileStream Error"), 1);
}

TEST_F(LogFile, PruningKeepsTheNewestByDateAndAlwaysThisRunsFile)
{
    WriteConfig("Log.txt", "[Log]\nCacheLogNum=2");
    // Sorted as text, "9000.10.1" would come before "9000.9.30" and "10.00.00" before "9.00.00",
    // so only a comparison by number keeps the right two. This run's own file is older than all of
    // these dates and is kept on top of the two.
    for (const char* name : {"stray", "Mobile-2020.01.01-00.00.00.log", "Mobile-9000.9.30-00.00.00.log",
                             "Mobile-9000.10.1-9.00.00.log", "Mobile-9000.10.1-10.00.00.log"})
        DataDir.Write("Logs/" + std::string(name), "");
    Files.InitComponent();
    Log::ClearOldLogFiles();
    Log::Stop();
    EXPECT_THAT(
        Files.ListFiles("Logs").value(),
        testing::UnorderedElementsAre(Path, "Logs/Mobile-9000.10.1-9.00.00.log", "Logs/Mobile-9000.10.1-10.00.00.log"));
}

TEST_F(LogFile, TheWebHelperWritesAFewLinesAFrameAndAllBeforeAFatalOne)
{
    WebLogHelper helper;
    helper.SetConfigs({{"WebLogCountPerFrame", 2}});
    for (int i = 0; i < 5; ++i)
        helper.Info("queued");
    helper.Update();
    EXPECT_EQ(Console.Count("] queued"), 2);
    // Three of the five lines are still queued; Fatal writes them and then its own before it
    // throws.
    EXPECT_THROW(helper.Fatal("end"), QoException);
    EXPECT_EQ(Console.Count("] queued"), 5);
    EXPECT_EQ(Console.Lines().back(), "end");
}

} // namespace
} // namespace Trunel
