#include "bindings/script/LuaHostFixture.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"

namespace Trunel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Each TEST_F gets a new fixture and so a new host, whose members it uses directly. The plain
// TESTs below build a host per loop pass instead, because each case needs its own start.
class LuaComponentTest : public testing::Test, public LuaHost {};

TEST_F(LuaComponentTest, DrivesTheMainTableFromInitToQuitAfterAFailedStart)
{
    // No pack has been written yet, so the first start fails. Progress is cleared afterwards so
    // that only the second start is compared.
    EXPECT_NE(InitLua(), "ok");
    EXPECT_TRUE(Console.Contains("[Trunel] StreamLuaLoader Load Lua Pack File Assets/Resources/lua/pack.bytes Error:"));
    Progress.clear();

    // GameMain itself starts empty and finds its functions through __index, so the host must
    // respect metatables and pass GameMain as self, which `tell` asserts. QuitGame is defined only
    // on return to the foreground, so the host must not settle at start that there is none.
    StartScripts({{"main", R"(
        local function tell(self, name, ...) assert(self == GameMain) print("> " .. name, ...) end
        local Class = {}
        function Class:Init() tell(self, "init", ENGINE_ANDROID, type(require("protobuf.c").encode)) end
        function Class:Tick(...) tell(self, "tick", ...) end
        function Class:OnBeforeEnterBackground(time) tell(self, "away", math.type(time)) end
        function Class:OnAfterEnterForeground(time, info)
            tell(self, "back", math.type(time), info)
            function GameMain:QuitGame() tell(self, "quit") end
        end
        GameMain = setmetatable({}, {__index = Class})
    )"}});
    EXPECT_THAT(Progress, ElementsAre(0, 0.5F, 1));
    EXPECT_THAT(Resources.Held(), IsEmpty());
    EXPECT_TRUE(Component.HasStarted());
    EXPECT_EQ(Component.GetEditorLuaRootPath(), std::nullopt);

    // Tick receives the scaled time and then the unscaled one: a frame of 0.25 at scale 0.5 is
    // told as 0.125 and 0.25.
    Engine::Time::SetTimeScale(0.5F);
    Step(1, 0.25F);
    Engine::Host::Get().NotifyPause(true);
    Engine::Host::Get().NotifyPause(false);
    Quit();
    EXPECT_THAT(Told(),
                ElementsAre("init\t1\tfunction", "tick\t0.125\t0.25", "away\tinteger", "back\tinteger\tnil", "quit"));
}

TEST_F(LuaComponentTest, AnErrorIsLoggedAndReportedWithItsPlaceAndTheNextFrameTicks)
{
    // Each of the first three frames fails in its own way: an error in another module, an error
    // without a value, and a bound function called without arguments. The list has no fourth
    // entry, so frame 4 reaches the print.
    StartScripts({{"main", R"(
        local frame = 0
        local failures = {require "game.rules", function() error() end, Trunel.TextUtil.Format}
        GameMain = {ReportError = function(_, text) print("> " .. text) end}
        function GameMain:Tick()
            frame = frame + 1
            if failures[frame] then failures[frame]() end
            print("> tick " .. frame)
        end)"},
                  {"game.rules", "return function()\n error('no gold')\n end"}});
    Step(4);
    // The error without a value is reported as "Unknown Lua Error". The one from the bound
    // function carries the place of the script line that called it.
    EXPECT_THAT(Told(), ElementsAre(AllOf(StartsWith("game.rules:2: no gold\nstack traceback:"), HasSubstr("main:7:")),
                                    "Unknown Lua Error", StartsWith("main:7: TextUtil.Format: "), "tick 4"));
    EXPECT_TRUE(Console.Contains("[Error] game.rules:2: no gold\nstack traceback:"));
}

// A failing ReportError must not be reported through itself, or it would recurse. Two frames
// therefore give two reports, and both errors are logged once per frame.
TEST_F(LuaComponentTest, AnErrorInsideReportErrorEndsThere)
{
    StartScripts({{"main", R"(GameMain = {
        Tick = function() error("first") end,
        ReportError = function() print("> report") error("second") end})"}});
    Step(2);
    EXPECT_THAT(Told(), ElementsAre("report", "report"));
    EXPECT_EQ(Console.Count("[Error] main:3: second"), 2);
    EXPECT_EQ(Console.Count("LuaException: main:2: first"), 2);
}

TEST_F(LuaComponentTest, ACallbackFromAnEndedCoroutineWorksAndItsErrorIsReported)
{
    // The callback is created inside a coroutine that has returned before FullGC runs. It must
    // therefore not depend on the thread that created it; `word` lives on as its upvalue.
    StartScripts({{"main", R"(
        GameMain = {ReportError = function(_, text) print("> " .. text) end}
        function GameMain:Init()
            coroutine.wrap(function(word)
                local base = Trunel.GameEntry.GetComponent("BaseComponent")
                base.BeforeEnterBackground:Add(function() error(word) end)
            end)("late")
            Trunel.GameEntry.GetComponent("LuaComponent"):FullGC()
        end)"}});
    Engine::Guarded([] { Engine::Host::Get().NotifyPause(true); });
    EXPECT_THAT(Told(), ElementsAre(StartsWith("main:6: late\nstack traceback:")));
}

TEST_F(LuaComponentTest, EveryQuitHandlerRunsWhenTheMainTablesQuitFails)
{
    StartScripts({{"main", R"(
        GameMain = {ReportError = function(_, text) print("> " .. text) end}
        function GameMain:QuitGame() error("unsaved") end
        function GameMain:Init()
            Trunel.GameEntry.GetComponent("BaseComponent").QuitGame:Add(function()
                print("> saved")
                error("late")
            end)
        end)"}});
    bool isStopped = false;
    // Added after the scripts have started, so it stands behind the script's handler and shows
    // that the failure of that one does not end the round.
    Base.QuitGame.Add([&](auto&, auto&) { isStopped = true; });

    Quit();
    EXPECT_THAT(Told(), ElementsAre(StartsWith("main:3: unsaved\nstack traceback:"), "saved",
                                    StartsWith("main:7: late\nstack traceback:")));
    EXPECT_TRUE(isStopped);
    // The traceback went to the log and the report; the error went on without it.
    EXPECT_THAT(Console.Lines(),
                testing::IsSupersetOf({"LuaException: main:3: unsaved", "LuaException: main:7: late"}));
}

TEST(LuaMain, AMainScriptThatFailsIsLoggedAndNeverTicked)
{
    struct Case {
        const char* Main;
        const char* Logged;
        // How often ReportError is expected to run.
        std::size_t Reports;
    };
    // In the second case GameMain is already set when the script fails, yet nothing is reported
    // through it. Only the last case gets as far as Init, whose error does reach ReportError.
    const Case cases[] = {
        {"x = = 1", "error loading module 'main': main:1: unexpected symbol", 0},
        {"GameMain = Game error('early')", "[Trunel] Require Main Error, ", 0},
        {"GameMain = 5", "[Trunel] Can't Find Game Main Lua Table: GameMain", 0},
        {"GameMain = Game function Game.Init() error('late') end", "[Trunel] Init Main Func GameMain.Init Error, ", 1},
    };
    for (const auto& [main, logged, reports] : cases) {
        SCOPED_TRACE(main);
        LuaHost host;
        // The prefix shares a line with the case's text, so the syntax error is placed at main:1.
        // It also defines Game, whose Tick would show up in Told() if a failed start were ticked.
        host.StartScripts({{"main", "require 'game' " + std::string(main)},
                           {"game", "Game = {Tick = function() print('> tick') end, "
                                    "ReportError = function() print('> report') end}"}});
        host.Step();
        EXPECT_FALSE(host.Component.HasStarted());
        EXPECT_TRUE(host.Console.Contains(logged));
        // Builds a list of `reports` copies of "report": empty for 0, so a tick would fail the
        // comparison too.
        EXPECT_EQ(host.Told(), std::vector<std::string>(reports, "report"));
    }
}

TEST(LuaMain, SettingsNameTheMainScriptAndDecideWhetherAModuleCanBeLoadedAgain)
{
    for (const bool isRecorded : {false, true}) {
        LuaHost host;
        host.DataDir.Write("loose.lua", "return 1");
        // The settings must be in place before the start, which reads them. The path
        // scripts/start.lua refers to the module packed as scripts.start.
        Engine::Fields::Load(host.Component, ValueMap{{"LuaMainPath", "scripts/start.lua"},
                                                      {"LuaMainTable", "App"},
                                                      {"LuaMainTickFunc", "Step"},
                                                      {"RecordLuaSourceData", isRecorded}});
        // The module `once` begins with a UTF-8 byte order mark, which the loader has to skip.
        // Clearing package.loaded makes the second require go back to the loader.
        host.StartScripts({{"once", "\xEF\xBB\xBFreturn 1"}, {"scripts.start", R"(
            require "once"
            package.loaded.once = nil
            package.path = Engine.Application.PersistentDataPath .. "/?.lua"
            App = {Step = function() print("> again", (pcall(require, "once")), (pcall(require, "loose"))) end})"}});
        host.Step();
        // Only recorded source can be loaded a second time. The file loose.lua fails either way,
        // although package.path points to its folder: scripts do not load from there.
        EXPECT_THAT(host.Told(), ElementsAre(isRecorded ? "again\ttrue\tfalse" : "again\tfalse\tfalse"));
    }
}

TEST_F(LuaComponentTest, ADamagedPackIsAFailedStart)
{
    const Bytes pack = FileUtil::CombineEntries({{"main", Bytes::Copy("print('> ran')")}});
    // Cuts off the last byte, so the pack exists but is incomplete.
    Resources.Write(PackPath, pack.Text().substr(0, pack.size() - 1));
    EXPECT_NE(InitLua(), "ok");
    // Starting the main script after the failed load must log an error and run nothing.
    Component.InitLuaMain();
    EXPECT_TRUE(Console.Contains("[Trunel] Lua Manager Init Lua Main Error: Lua Env is null!"));
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(LuaComponentTest, AScriptMayRestartOrDropItsOwnHost)
{
    // The first Tick restarts the host it is running in. The second load prints nil for
    // `restarting`, which shows that globals do not survive, whereas the time scale belongs to the
    // engine and tells the new main table to drop the host. The print after InitComponent shows
    // that the running function may still finish.
    StartScripts({{"main", R"(
        local lua = Trunel.GameEntry.GetComponent("LuaComponent")
        GameMain = {}
        function GameMain:Tick()
            if Engine.Time.TimeScale == 0 then
                lua:InitComponent()
                print("> dropped")
            elseif not restarting then
                restarting = true
                lua:InitLua(function()
                    Engine.Time.TimeScale = 0
                    lua:InitLuaMain()
                end)
            end
        end
        print("> loaded", restarting))"}});
    ASSERT_TRUE(StepUntil([&] { return Console.Contains("> dropped"); }));
    // One more frame after the drop must not tick again, or a second "dropped" would be told.
    Step();
    EXPECT_THAT(Told(), ElementsAre("loaded\tnil", "loaded\tnil", "dropped"));
}

TEST(LuaEditingMode, ReadsScriptsFromTheProjectEachTimeUnlessItRecordsThem)
{
    for (const bool isRecorded : {false, true}) {
        LuaHost host;
        host.Base.SetEditorResourceMode(true);
        host.WriteConfig("Game.txt", "[Lua]\nLuaPath=Assets/Scripts");
        // Encryption needs a folder whose name asks for it.
        host.WriteConfig("Crypto.txt", "[Lua]\nIsEncrypt=true");
        host.AppDir.Write("Scripts/game/word.lua", "return 'old'");
        // Tick forgets the module before requiring it, so each frame asks the loader again.
        host.AppDir.Write("Scripts/main.lua", R"(GameMain = {Tick = function()
            package.loaded["game.word"] = nil
            print("> " .. require "game.word")
        end})");
        Engine::Fields::Load(host.Component, ValueMap{{"RecordLuaSourceData", isRecorded}});

        ASSERT_EQ(host.InitLua(), "ok");
        EXPECT_THAT(host.Component.GetEditorLuaRootPath().value_or(""), testing::EndsWith("/Scripts/"));
        host.Component.InitLuaMain();
        host.Step();
        // Changed only after the first frame has read the old text, so that the recording host has
        // something to keep.
        host.AppDir.Write("Scripts/game/word.lua", "return 'new'");
        host.Step();
        EXPECT_THAT(host.Told(), ElementsAre("old", isRecorded ? "old" : "new"));
    }
}

} // namespace
} // namespace Trunel
