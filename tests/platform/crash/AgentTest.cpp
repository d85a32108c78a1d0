/*
 * Checks that the crash agent leaves a readable report and otherwise keeps out of the way. The
 * fatal cases run Die in a child process, which starts the agent and then crashes; the parent
 * reads the report from the Data folder that both use. The other cases start the agent in the test
 * process and look at signal handlers, the limits on reports and repeated exceptions. TakeReports
 * also deletes what it reads, so a later check sees new reports alone.
 */
#include "platform/crash/Agent.h"

#include "platform/base/TracedError.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Host.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <thread>

#include <sys/resource.h>

namespace Trunel::Testing {
namespace {

using testing::HasSubstr;
using testing::KilledBySignal;
using testing::StartsWith;

// map comes before quest though quest was set first, and quest has its last value, 3.
const std::string Preamble = "App: app-1\nUser: 玩家7\nScene: 42\nData: map = Town\nData: quest = 3\n";

void WriteToNowhere()
{
    // volatile hides the constant from the compiler, so that the bad write is really made.
    volatile std::uintptr_t address = 16;
    *reinterpret_cast<volatile int*>(address) = 1;
}

struct CrashAgent : testing::Test {
    void StartAgent()
    {
        Host.emplace(Engine::HostOptions{.AppPath = Data.Path(), .PersistentDataPath = Data.Path()});
        Crash::Agent& agent = Crash::Agent::Get();
        agent.SetUserId("玩家7");
        agent.InitWithAppId("app-1");
        agent.EnableExceptionHandler();
        agent.SetScene(42);
        agent.AddSceneData("quest", "2");
        agent.AddSceneData("map", "Town");
        agent.AddSceneData("quest", "3");
    }

    void Die(void (*cause)())
    {
        // With both limits at zero, the deliberate crash writes no core file.
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        StartAgent();
        cause();
    }

    /// In the order of their names.
    std::vector<std::string> TakeReports() const
    {
        // A directory is listed in no set order, so the set sorts the paths.
        const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(Data / "CrashReports"), {}};
        std::vector<std::string> reports;
        for (const std::filesystem::path& file : files) {
            reports.push_back(Data.Read(file.native()));
            std::filesystem::remove(file);
        }
        return reports;
    }

    void ExpectCrashReport(const std::string& error) const
    {
        // ElementsAre with one matcher demands exactly one report, though an uncaught exception
        // goes through terminate and then abort.
        EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::AllOf(StartsWith(Preamble + "Error: " + error),
                                                                       HasSubstr("\n  at test_crash:0x"))));
    }

    // Declared before Host, so the folder outlives the host when the fixture is destroyed.
    TempDir Data;
    std::optional<Engine::Host> Host;
};

TEST_F(CrashAgent, AnAbortOrAnUncaughtExceptionLeavesOneReportAndStillKills)
{
    EXPECT_EXIT(Die(std::abort), KilledBySignal(SIGABRT), "");
    ExpectCrashReport("SIGABRT");

    // On the main thread GoogleTest could catch the exception; one that leaves a thread's function
    // goes to std::terminate.
    const auto throwOnAThread = [] { std::thread([] { throw std::runtime_error("nobody catches this"); }).join(); };
    EXPECT_EXIT(Die(throwOnAThread), KilledBySignal(SIGABRT), "nobody catches this");
    ExpectCrashReport("runtime_error: nobody catches this");
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

TEST_F(CrashAgent, ASanitizerStillReportsABadAccess)
{
    EXPECT_DEATH(Die(WriteToNowhere), "Sanitizer: SEGV");
}

#else

int Descend(int depth)
{
    // The volatile array makes the stack grow by 256 ints or more a call, and reading it after the
    // call rules out a tail call.
    volatile int frame[256]{depth};
    return depth < 0 ? 0 : Descend(frame[0] + 1) + frame[1];
}

TEST_F(CrashAgent, ABadAccessOrAStackOverflowLeavesAReport)
{
    for (void (*cause)() : {WriteToNowhere, +[] { Descend(0); }}) {
        EXPECT_EXIT(Die(cause), KilledBySignal(SIGSEGV), "");
        ExpectCrashReport("SIGSEGV");
    }
}

#endif

TEST_F(CrashAgent, LeavesAloneASignalThatIsHandledAndGivesBackItsOwn)
{
    static volatile std::sig_atomic_t trapCount = 0;
    std::signal(SIGTRAP, [](int) { trapCount = trapCount + 1; });
    const std::terminate_handler terminate = std::get_terminate();
    StartAgent();
    std::raise(SIGTRAP);
    Host.reset();

    EXPECT_EQ(trapCount, 1);
    // std::signal returns the handler it replaces, so this reads what was left in place.
    EXPECT_NE(std::signal(SIGTRAP, SIG_DFL), SIG_DFL);
    EXPECT_EQ(std::signal(SIGABRT, SIG_DFL), SIG_DFL);
    EXPECT_EQ(std::get_terminate(), terminate);
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(CrashAgent, ExceptionsThatReachTheEngineAreReportedWithoutFillingTheDisk)
{
    // Writes 40 old reports, whose names sort before the new ones. With "108" left in front, 108
    // to 139 remain, which are the newest 32.
    for (int i = 100; i < 140; ++i)
        Data.Write("CrashReports/1999" + std::to_string(i), std::to_string(i));
    StartAgent();
    Engine::Console::Error("only an error");
    // Throws 20 different messages, each twice in a row. A repeat makes no second report, so a
    // last report of "fault 7" means that 8 were written, 0 to 7.
    for (int i = 0; i < 40; ++i)
        Engine::Guarded([&] { throw std::logic_error("fault " + std::to_string(i / 2)); });

    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), Crash::Agent::KeptReports + Crash::Agent::MaxExceptionReports);
    EXPECT_EQ(reports.front(), "108");
    EXPECT_THAT(reports.back(), StartsWith(Preamble + "Error: logic_error: fault 7\nStack:\n  at "));
}

TEST_F(CrashAgent, AnErrorsTraceGoesIntoItsReportAndTellsItFromTheSameMessageElsewhere)
{
    StartAgent();
    // The message is the same three times. The equal traces share one report and the different one
    // gets its own, hence 2.
    for (const char* trace : {"stack traceback:\n\tmain:3: in Tick", "stack traceback:\n\tmain:3: in Tick",
                              "stack traceback:\n\tmain:9: in Quit"})
        Engine::Guarded([&] { throw TracedError("main:3: boom", trace); });

    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_THAT(reports[0], StartsWith(Preamble + "Error: TracedError: main:3: boom\nstack traceback:\n\tmain:3: in "
                                                  "Tick\nStack:\n  at "));
    EXPECT_THAT(reports[1], HasSubstr("\tmain:9: in Quit\nStack:\n"));
}

} // namespace
} // namespace Trunel::Testing
