/*
 * Runs Lua snippets against the kernel components and checks, in Lua or through the console and
 * the host, what reaches the script. A test adds the components it needs, then hands them over as
 * globals or lets the script look them up by name. Globals set in one snippet stay for the next,
 * so a test can act on the host in between. The tests on memory evaluate expressions in forked
 * children with a bounded address space, so that running out harms only the child.
 */
#include "bindings/ScriptTest.h"
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/file/FileComponent.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <fstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trunel {
namespace {

using KernelBindings = Testing::ScriptTest;

// Both lookups must give the very same Lua object, hence rawequal. A component that was not added
// is nil, not an error.
TEST_F(KernelBindings, ComponentsAreFoundByNameOrClass)
{
    WriteConfig("ProjectEnv.txt", "[Env]\nBranch=Beta2\n");
    Add<ConfigComponent>().InitComponent();
    Run(R"(
        local config = Trunel.GameEntry.GetComponent("ConfigComponent")
        assert(rawequal(config, Trunel.GameEntry.GetComponent(Trunel.ConfigComponent)))
        expect({config:GetBranch(), config:IsBeta(), config:IsTrunk()}, {"Beta2", true, false})
        expect(config:LoadGameConfig("Game.txt", "No", "Key"), nil)
        expect(Trunel.GameEntry.GetComponent("FileComponent"), nil)
    )");
}

// An empty section name is still a name: it finds the key under the header [] and gives 6, where
// nil finds nothing. The update settings come from the section named after the branch, here beta.
TEST_F(KernelBindings, ANilConfigurationNameFindsNothing)
{
    WriteConfig("Game.txt", "[Http]\nTimeoutSec=5\n[]\nTimeoutSec=6\n");
    WriteConfig("ProjectEnv.txt", "[Env]\nBranch=beta\n");
    WriteConfig("UpdateConfig.txt", "[beta]\nProgramVersion=2\n");
    Add<ConfigComponent>().InitComponent();
    Run(R"(
        local config = Trunel.GameEntry.GetComponent("ConfigComponent")
        expect({config:LoadGameConfig("Game.txt", "Http", "TimeoutSec"), config:LoadGameConfig("Game.txt", "", "TimeoutSec")},
               {"5", "6"})
        expect(config:LoadGameConfig(nil, "Http", "TimeoutSec"), nil)
        expect(config:LoadGameConfig("Game.txt", nil, "TimeoutSec"), nil)
        expect(config:LoadGameConfig("Game.txt", "Http", nil), nil)
        expect(config:LoadGameConfig(), nil)
        expect({config:LoadLocalUpdateConfig("ProgramVersion"), config:LoadLocalUpdateConfig(nil)}, {"2"})
        expect(config:LoadWebUpdateConfig(nil), nil)
    )");
    // Two calls lack the file name: the one passing nil for it and the one without arguments. A
    // nil section or key does not log this.
    EXPECT_EQ(Console.Count("[Trunel] Load Game Config Error: Config Name is null!"), 2);
}

// Strings carry raw bytes, zero included. The append skips the first 2 bytes of "..xyz" and
// returns the 3 it wrote. Lua strings cannot change, so the filled buffer comes back as a second
// value: xyz laid over the five dashes from index 1 gives "-xyz-".
TEST_F(KernelBindings, FilesTakeAndGiveBytesAsStrings)
{
    SetGlobal("files", Add<FileComponent>());
    Run(R"(
        expect(files:GetFileData("a/b.bin"), nil)
        files:InitComponent()
        files:SetFileData("a/b.bin", "\0\1\255")
        expect(files:AppendFileBufferData("a/b.bin", "..xyz", 2), 3)
        expect(files:GetFileData("a/b.bin"), "\0\1\255xyz")
        expect({files:ReadFileBufferData("a/b.bin", "-----", 1, 3)}, {3, "-xyz-"})
        expect(#files:ListFiles("a"), 1)

        local path = files:GetFullFilePath("loose.txt")
        Trunel.FileUtil.WriteFile(path, "text")
        expect(Trunel.FileUtil.SplitFiles(Trunel.FileUtil.CombineFiles({[path] = "entry"})), {entry = "text"})
    )");
}

// A backslash is an ordinary character in a POSIX file name, so the script's last write creates a
// file inside SaveGames whose name starts with two dots. The expected list leaves it out too.
TEST_F(KernelBindings, AListingLeavesOutALinkThatLeadsNowhere)
{
    SetGlobal("files", Add<FileComponent>());
    std::filesystem::create_directories(DataDir / "SaveGames/chapter");
    // A relative target is resolved from the link's own directory, so this link points at itself,
    // while the next one points at nothing. Resolving them fails with different errors, and the
    // listing must get over both.
    std::filesystem::create_symlink("loop", DataDir / "SaveGames/loop");
    std::filesystem::create_symlink("gone", DataDir / "SaveGames/broken");
    Run(R"(
        files:InitComponent()
        files:SaveGameToSlot("s", "")
        Trunel.FileUtil.WriteFile(files:GetFullFilePath("SaveGames") .. "/..\\backup.sav", "")
        expect(files:ListFiles("SaveGames"), {"SaveGames/s.sav"})
        expect(files:ListDirectories("SaveGames"), {"SaveGames/chapter"})
    )");
}

// The variant ending in " [" holds the characters with which libstdc++ opens a quoted path in its
// own message. For SplitFiles the long text is an entry name: CombineFiles packs two files under
// it, and the duplicate is refused only on splitting.
TEST_F(KernelBindings, AFileErrorQuotesALongPathInShort)
{
    SetGlobal("files", Add<FileComponent>());
    Run(R"(
        files:InitComponent()
        local long, util = string.rep("p", 1000000), Trunel.FileUtil
        expectShortError("FileComponent.ListFiles: filesystem error", files.ListFiles, files, long)
        expectShortError("FileComponent.ListFiles: filesystem error", files.ListFiles, files, long .. " [")
        expectShortError("FileComponent.ListDirectories: filesystem error", files.ListDirectories, files, long)
        expectShortError("FileComponent.ListFiles: The path leaves", files.ListFiles, files, "../" .. long)
        expectShortError("FileComponent.SaveGameToSlot: Cannot open", files.SaveGameToSlot, files, long, "")
        for _, name in ipairs({"ReadFile", "ForceDeleteFile", "ForceDeleteDirectory", "ClearDirectory"}) do
            expectShortError("FileUtil." .. name .. ": ", util[name], long)
        end
        expectShortError("FileUtil.WriteFile: Cannot open", util.WriteFile, long, "")
        expectShortError("FileUtil.CopyDirectory: filesystem error", util.CopyDirectory, long, "copy")
        local paths = {files:GetFullFilePath("a"), files:GetFullFilePath("b")}
        for _, path in ipairs(paths) do util.WriteFile(path, "") end
        local twice = util.CombineFiles({[paths[1]] = long, [paths[2]] = long})
        expectShortError("FileUtil.SplitFiles: The file pack holds", util.SplitFiles, twice)
    )");
}

TEST_F(KernelBindings, LifecycleEventsReachScripts)
{
    SetGlobal("base", Add<BaseComponent>());
    Run(R"(
        base.BeforeEnterBackground:Add(function(sender, e) from, stamp, kept = sender, e.CurTimeStamp, e end)
        expect({base:GetScreenSize()}, {1280, 720})
        expect(base:GetDeviceInfo().maxTextureSize, 8192)
    )");
    // The second snippet reads what the handler stored. The time could be read inside the handler,
    // but the kept argument object raises an error once the handler has returned.
    Engine::Host::Get().NotifyPause(true);
    Run(R"(
        assert(from == base and stamp > 0 and stamp <= Trunel.TimeUtil.TimeStamp())
        expectError("BeforeEnterBackgroundEventArgs.CurTimeStamp", function() return kept.CurTimeStamp end)
    )");
}

// The count of 8 closes the set: five integers and three strings are checked by name, so a ninth
// key would fail. Quality levels are clamped: 7 becomes 2 and -1 becomes 0.
TEST_F(KernelBindings, TheDeviceServicesAnswerFromTheHost)
{
    SetGlobal("base", Add<BaseComponent>());
    Run(R"(
        local info, count = base:GetDeviceInfo(), 0
        for _ in pairs(info) do count = count + 1 end
        expect(count, 8)
        for _, key in ipairs({"graphicsMemorySize", "maxTextureSize", "processorCount", "processorFrequency",
                              "systemMemorySize"}) do
            expect(math.type(info[key]), "integer")
        end
        for _, key in ipairs({"deviceUniqueIdentifier", "deviceModel", "system"}) do expect(type(info[key]), "string") end
        assert(info.processorCount >= 1 and info.systemMemorySize > 0 and #info.deviceUniqueIdentifier > 0)
        assert(not rawequal(info, base:GetDeviceInfo()))

        local state = base:GetNetState()
        assert(state == 0 or state == 1 or state == 2, state)
        base:SetFPS(24)
        expect({base:GetFPS(), Engine.Application.TargetFrameRate}, {24, 24})
        base:SetQualityLevel(7)
        expect(base:GetQualityLevel(), 2)
        base:SetQualityLevel(-1)
        expect(base:GetQualityLevel(), 0)
        expect({base:GetScreenSafeArea()}, {0, 0, 1280, 720})
        expect(base.EditorResourceMode, false)
    )");
}

// Placeholders count from 0: in the first call {1} is true and prints as True, {0} is 1, and the
// nil prints as nothing. A single table is spread as the arguments.
TEST_F(KernelBindings, LogAndFormatTakeArgumentsSinglyOrAsASequence)
{
    Run(R"(
        expect(Trunel.TextUtil.Format("{1}{0}{2}", 1, true, nil), "True1")
        expect(Trunel.TextUtil.Format("{1}{0}", {"a", 2.5}), "2.5a")
        Trunel.Log.Info("plain {0}")
        Trunel.Log.Info(12)
        Trunel.Log.Warning("one {0}", "by one")
        Trunel.Log.Info("given <{0}>", nil)
        Trunel.Log.Error("as {0}", {"a sequence"})
        Trunel.Log.Debug("hidden {0}", 1)
        print("printed", nil, 3)
        expectError("Log.Fatal: the end", Trunel.Log.Fatal, "the {0}", "end")
    )");
    // Without arguments the text goes out untouched, placeholder included. The Debug line is
    // absent, print spells nil out, and Fatal both logs its text and raises it.
    EXPECT_THAT(Console.Lines(), testing::ElementsAre("plain {0}", "12", "one by one", "given <>", "as a sequence",
                                                      "printed\tnil\t3", "the end"));
}

TEST_F(KernelBindings, AFormatWhoseResultNoLuaStringCouldHoldIsRefusedByName)
{
    Run(R"(
        local format, text = string.rep("{0}", 100000), string.rep("x", 1000000)
        expectError("TextUtil.Format: resulting string too large", Trunel.TextUtil.Format, format, text)
        expectError("TextUtil.Format: resulting string too large", Trunel.TextUtil.Format, format, {text})
        expectError("Log.Info: resulting string too large", Trunel.Log.Info, format, text)
        expectError("Log.Error: resulting string too large", Trunel.Log.Error, format, {text})
    )");
}

constexpr std::string_view Unbounded = "the address space cannot be bounded here";

/// Whether the address space is bounded as asked. An emulator that shares its host's limits takes the bound and
/// holds nothing to it.
bool IsBounded(rlim_t limit)
{
    // The process already occupies some address space, so one more mapping as large as the whole
    // limit must fail if the limit is kept. No page is touched, so a mapping that succeeds costs
    // next to nothing.
    void* beyond = mmap(nullptr, limit, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (beyond == MAP_FAILED)
        return true;
    munmap(beyond, limit);
    return false;
}

/// Evaluates the expression in a child process whose address space ends a gigabyte past what it uses now, and gives
/// what it comes to, in short: a text, the reason why there is none, or Unbounded. What the child prints goes nowhere,
/// since it may be gigabytes.
std::string EvalWithLittleMemory(Testing::Script& script, const std::string& expression)
{
    int result[2];
    if (pipe(result) != 0)
        return "no pipe";
    // The child starts with a copy of the Lua state, so globals such as many are there, and
    // whatever the expression changes is lost with the child.
    const pid_t child = fork();
    if (child == 0) {
        close(result[0]);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        // The first number in statm is the size of the address space in pages. For example, 50000
        // pages of 4096 bytes are 204,800,000 bytes, which puts the limit at 1,278,541,824.
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + (rlim_t{1} << 30);
        const rlimit little{limit, limit};
        std::string text;
        if (setrlimit(RLIMIT_AS, &little) != 0) {
            text = "no limit";
        } else if (!IsBounded(limit)) {
            text = Unbounded;
        } else {
            // An exception must not leave this branch, or the child would carry on as a second
            // test runner.
            try {
                text = Strings::Excerpt(script.Eval<std::string>(expression));
            } catch (const std::exception& error) {
                text = Strings::Excerpt(error.what());
            }
        }
        const bool isWhole = write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(isWhole ? 0 : 1);
    }
    // The read below sees the end only when no write end is open, so the parent's own copy must go
    // first.
    close(result[1]);
    std::string text;
    char buffer[4096];
    // Reading comes before waiting: a child blocked on a full pipe would not exit, and waitpid
    // would hang.
    for (ssize_t count; (count = read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    close(result[0]);
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0 ? text : "the child failed: " + text;
}

class KernelBindingsWithLittleMemory : public Testing::ScriptTest {
protected:
    // A skip returns from here and keeps the test body from running. The globals made at the end
    // belong to the parent, and each later child inherits them.
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "A sanitizer cannot run in a bounded address space.";
#endif
        if (EvalWithLittleMemory(*this, "'bounded'") == Unbounded)
            GTEST_SKIP() << "setrlimit(RLIMIT_AS) bounds nothing here, as under an emulator that shares its host's "
                            "limits.";
        // The same string of a megabyte 3000 times: copied, it would take three gigabytes.
        Run(R"(
            local text = string.rep("x", 1000000)
            many = {}
            for i = 1, 3000 do many[i] = text end
            function failure(...)
                local ok, message = pcall(...)
                return ok and "no error" or message
            end
        )");
    }
};

// Each case comes to 3,000,000,000 bytes, while the child has about a third of that to spare. Were
// the arguments copied first, the message would be about memory instead. {2999} picks the last of
// the 3000 arguments each time.
TEST_F(KernelBindingsWithLittleMemory, AFormatOfHugeArgumentsIsRefusedAsTooLargeBeforeAnyOfThemIsCopied)
{
    const std::pair<const char*, const char*> cases[] = {
        {"failure(Trunel.TextUtil.Format, string.rep('{0}', 3000), many)", "TextUtil.Format"},
        {"failure(Trunel.TextUtil.Format, string.rep('{0}', 3000), table.unpack(many))", "TextUtil.Format"},
        {"failure(Trunel.Log.Info, string.rep('{0}', 3000), many)", "Log.Info"},
        {"failure(Trunel.Log.Warning, string.rep('{2999}', 3000), table.unpack(many))", "Log.Warning"},
    };
    for (const auto& [expression, member] : cases)
        EXPECT_EQ(EvalWithLittleMemory(*this, expression), fmt::format("{}: resulting string too large", member));
}

// 1500 placeholders make 1,500,000,000 bytes: short enough to pass the length check that refuses
// twice as much, but more than the 1,073,741,824 bytes to spare, so the allocation itself fails.
TEST_F(KernelBindingsWithLittleMemory, RunningOutOfMemoryIsSaidInLuasWordsAfterTheMembersName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"failure(Trunel.TextUtil.Format, string.rep('{0}', 1500), many)", "TextUtil.Format: not enough memory"},
        {"failure(Trunel.Log.Error, string.rep('{0}', 1500), table.unpack(many))", "Log.Error: not enough memory"},
        // A function of the binder's own that is no member.
        {"failure(print, table.unpack(many))", "not enough memory"},
    };
    for (const auto& [expression, message] : cases)
        EXPECT_EQ(EvalWithLittleMemory(*this, expression), message) << expression;
}

} // namespace
} // namespace Trunel
