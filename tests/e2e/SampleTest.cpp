/*
 * Plays the sample under the control of a Lua tour and hands back its console and last frame. Tour
 * puts a guide script in the place of the sample's entry script, and the guide loads the original
 * and then resumes the tour once per tick. The tour's end quits the game, after which LastFrame
 * can read the screenshot.
 */
#include "e2e/SampleTest.h"

#include "platform/base/File.h"

namespace Trunel::Testing {
namespace {

// An error in the tour is raised again from Tick, and ReportError then quits, so a failed tour
// ends without its closing line instead of hanging. A click turns y over: on a screen 720 high, an
// element at y 100 with height 40 is touched at 720 - 100 - 20 = 600.
constexpr std::string_view TourGuide = R"(
    require("sample_main")
    local screens = require("core.screens")

    function wait(condition)
        while not condition() do coroutine.yield() end
    end
    function frames(count)
        for _ = 1, count do coroutine.yield() end
    end
    function find(name)
        for _, view in ipairs(UiKit.Stage.Root.Children) do
            if view:GetChild(name) then return view:GetChild(name) end
        end
        error("there is no " .. name .. " on the screen")
    end
    function click(name)
        local x, y, width, height = find(name):GetWidgetGlobalRect()
        for _, isPressed in ipairs({ true, false }) do
            UiKit.Stage.InjectTouch(x + width / 2, Engine.Screen.Height - y - height / 2, isPressed)
            frames(2)
        end
    end
    function open(screen)
        click(screen == "menu" and "back" or screen)
        wait(function() return screens.current == screen end)
    end

    local tour = coroutine.create(function()
        wait(function() return screens.current == "menu" and not Engine.SceneObject.Find("FirstLoadingView") end)
        frames(30)
        require("tour")()
        print("The tour is over.")
        Engine.Application.Quit()
    end)
    local tick = GameMain.Tick
    function GameMain:Tick(...)
        tick(self, ...)
        local isFine, problem = coroutine.resume(tour)
        assert(isFine, problem and debug.traceback(tour, problem))
    end
    function GameMain:ReportError() Engine.Application.Quit() end
)";

} // namespace

std::string SampleTest::Tour(std::string_view tour, Arguments arguments)
{
    // Only the first tour renames. It must do so before main.lua is written, or the guide would
    // overwrite the sample's own script.
    if (!Dir.Exists("project/Lua/sample_main.lua"))
        std::filesystem::rename(Dir / "project/Lua/main.lua", Dir / "project/Lua/sample_main.lua");
    Write("Lua/main.lua", TourGuide);
    // The line break keeps a Lua comment at the end of the tour from swallowing the \"end\".
    Write("Lua/tour.lua", "return function() " + std::string(tour) + "\nend");
    Publish();

    // With a fixed step, frames(30) is 0.6 seconds of game time on any machine.
    arguments.insert(arguments.end(), {"--fixed-step", "0.02", "--screenshot", Dir / "last.png"});
    std::string console = Play(std::move(arguments));
    EXPECT_THAT(console, testing::HasSubstr("The tour is over."));
    EXPECT_THAT(console, testing::Not(testing::ContainsRegex(R"(\[Error\]|\[Warning\]|Exception)")));
    return console;
}

Engine::Image SampleTest::LastFrame() const
{
    return Engine::Image::Decode(File::ReadAll(Dir / "last.png"));
}

} // namespace Trunel::Testing
