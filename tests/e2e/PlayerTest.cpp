/*
 * Checks the player from outside, by its exit status, its console and the files it leaves. Some
 * tests write the app folder by hand and need no packer, while others publish a small Lua script,
 * wait for a line that it prints and then send a signal. Status 2 stands for bad usage, 1 for
 * scripts that did not start and 0 for a proper end.
 */
#include "e2e/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Trunel::Testing {
namespace {

struct Player : testing::Test, Game {};

TEST_F(Player, BadUsageOrAnUnreadableAppGetsOneLineAndStatus2)
{
    // A null AppJson writes no file, so that case must stay first: the later ones leave an
    // app.json behind. Each of the option cases has a valid \"{}\" there, so that only the option
    // can be at fault.
    const struct {
        const char* AppJson;
        Arguments Extra;
        const char* Complaint;
    } cases[] = {
        {nullptr, {}, "app.json: No such file"},
        {"{", {}, "app.json: "},
        {R"({"Components": {"BaseComponent": {"Colour": 1}}})", {}, "BaseComponent: There is no field \"Colour\""},
        {R"({"Components": {"Nothing": {}}})", {}, "no component \"Nothing\""},
        {"{}", {"--size", "wide"}, "--size"},
        {"{}", {"--frames", "0"}, "--frames"},
        {"{}", {"--fixed-step", "nan"}, "--fixed-step"},
        {"{}", {"--java-activity", "Main"}, "--java-classpath"},
        {"{}", {"--turbo"}, "--turbo"},
    };
    for (const auto& [appJson, extra, complaint] : cases) {
        if (appJson)
            Dir.Write("app/app.json", appJson);
        const auto player = Start(extra);
        EXPECT_EQ(player->Wait(), 2);
        EXPECT_THAT(player->Output(), testing::HasSubstr(complaint));
        // A single newline means that the complaint is the whole output, with no log lines around
        // it.
        EXPECT_EQ(CountOccurrences(player->Output(), "\n"), 1) << player->Output();
    }
    // None of the rejected starts may get as far as creating the data directory.
    EXPECT_FALSE(Dir.Exists("data"));
}

TEST_F(Player, AShortRunWritesItsLogAndPrunesTheOldOnes)
{
    Dir.Write("app/app.json", "{}");
    Dir.Write("app/Resources/Config/Log.txt", "[Log]\nCacheLogNum=2");
    // The limit of 2 includes the log of the new run. Of the three old files, 2001 and 2002 must
    // go, and 2003 stays beside the new one.
    for (const char* year : {"2001", "2002", "2003"})
        Dir.Write("data/Logs/Mobile-" + std::string(year) + ".01.01-00.00.00.log", "");

    const auto player = Start({"--frames", "10"});
    EXPECT_EQ(player->Wait(), 1) << "the scripts never started";

    std::vector<std::filesystem::path> logs(std::filesystem::directory_iterator(Dir / "data/Logs"), {});
    // A directory is listed in no fixed order. The names begin with the date, so sorting puts the
    // file from 2003 before the new log.
    std::ranges::sort(logs);
    ASSERT_EQ(logs.size(), 2U);
    EXPECT_EQ(logs[0].filename(), "Mobile-2003.01.01-00.00.00.log");
    EXPECT_THAT(Dir.Read(logs[1].native()),
                testing::ContainsRegex("Open Log File.*Use Standard Resource Mode.*Init Web Config Procedure"));
}

TEST_F(Player, EveryWayOutTakesTheQuitPath)
{
    // Only QuitGame writes the save, so finding \"bye\" on disk proves that the scripts were told
    // to quit.
    Write("Lua/main.lua", R"(
        GameMain = {}
        function GameMain:Init() print("playing") end
        function GameMain:QuitGame() Trunel.GameEntry.GetComponent("FileComponent"):SaveGameToSlot("last", "bye") end
    )");
    Publish();
    for (const int signal : {SIGINT, SIGTERM}) {
        // Otherwise the save left by the SIGINT run would satisfy the check for SIGTERM.
        std::filesystem::remove_all(Dir / "data");
        const auto player = Start();
        ASSERT_TRUE(player->WaitForOutput("playing")) << player->Output();
        player->Signal(signal);
        EXPECT_EQ(player->Wait(), 0);
        EXPECT_EQ(Dir.Read("data/SaveGames/last.sav"), "bye");
    }
}

TEST_F(Player, TheStatusSaysTheScriptsStartedEvenWhenAScriptDestroyedTheirHolder)
{
    // The holder is destroyed at the end of the frame or at once, from Init or from Tick, and the
    // status stays 0. Only an error in Init counts as scripts that did not start. All four cases
    // bring \"gone\" to the console, the last through its error message.
    const struct {
        const char* Init;
        const char* Tick;
        int Status;
    } cases[] = {
        {"Engine.Object.Destroy(holder) print('gone')", "", 0},
        {"Engine.Object.DestroyImmediate(holder) print('gone')", "", 0},
        {"", "Engine.Object.Destroy(holder) print('gone')", 0},
        {"error('gone')", "", 1},
    };
    for (const auto& [init, tick, status] : cases) {
        // Doubled braces come out of the format as single ones, so {{}} is an empty Lua table,
        // while {} takes the Init and Tick bodies.
        Write("Lua/main.lua", fmt::format(R"(
            GameMain = {{}}
            local holder = Trunel.GameEntry.GetComponent("LuaComponent").SceneObject
            function GameMain:Init() {} end
            function GameMain:Tick() {} end
        )",
                                          init, tick));
        // The app installed for the first case stays in place, so later scripts reach the player
        // through the served CDN folder.
        Publish();
        std::filesystem::remove_all(Dir / "data");
        const auto player = Start();
        // Printed inside a frame, and the signal is seen only once that frame and its end are over.
        ASSERT_TRUE(player->WaitForOutput("gone")) << player->Output();
        player->Signal(SIGTERM);
        EXPECT_EQ(player->Wait(), status) << init << tick << "\n" << player->Output();
    }
}

TEST_F(Player, AScriptErrorsCrashReportHoldsTheTextThatReportErrorGot)
{
    Write("Lua/main.lua", R"(
        GameMain = {}
        local ticks = 0
        function GameMain:Tick()
            ticks = ticks + 1
            if ticks == 2 then error("tick boom") end
            if ticks == 3 then print("ticked on") end
        end
        function GameMain:ReportError(text)
            Trunel.GameEntry.GetComponent("FileComponent"):SaveGameToSlot("reported", text)
        end
    )");
    Publish();
    const auto player = Start();
    ASSERT_TRUE(player->WaitForOutput("ticked on")) << player->Output();
    player->Signal(SIGTERM);
    // An error in Tick leaves the status at 0, unlike one in Init.
    ASSERT_EQ(player->Wait(), 0) << player->Output();

    const std::string reported = Dir.Read("data/SaveGames/reported.sav");
    EXPECT_THAT(reported, testing::StartsWith("main:6: tick boom\nstack traceback:\n\t[C]: in function 'error'"));
    std::vector<std::filesystem::path> reports;
    for (const auto& file : std::filesystem::directory_iterator(Dir / "data/CrashReports"))
        reports.push_back(file.path());
    // One error must give exactly one report, even though the script has a ReportError of its own.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0].native(), testing::EndsWith("-exception-1.txt"));
    const std::string report = Dir.Read(reports[0].native());
    EXPECT_THAT(report, testing::HasSubstr("\nError: LuaException: " + reported + "\nStack:\n  at "));
    // The reported text already holds a traceback, and the report must not add a second.
    EXPECT_EQ(CountOccurrences(report, "stack traceback:"), 1) << report;
}

} // namespace
} // namespace Trunel::Testing
