#include "e2e/Game.h"
#include "platform/base/File.h"
#include "platform/engine/render/Image.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using testing::HasSubstr;

/// The script of the walkthrough that docs/content.md opens with, as a newcomer would copy it.
std::string DocumentedScript()
{
    const std::string page{File::ReadAll(TRUNEL_SOURCE_DIR "/docs/content.md").Text()};
    const size_t section = page.find("## A first project");
    const size_t begin = page.find("```lua\n", section);
    const size_t end = page.find("```", begin + 7);
    if (section == std::string::npos || begin == std::string::npos || end == std::string::npos)
        throw std::runtime_error("docs/content.md has no Lua block under \"A first project\"");
    return page.substr(begin + 7, end - begin - 7);
}

/// The test's own addition to the script: the run ends once the picture is up and the loading view has gone, however
/// long that takes on a slow machine or in an emulator. The frame after that is the one on the screenshot.
constexpr std::string_view QuitOnceShown = R"(
local framesShown = 0
function GameMain:Tick()
    local isShown = Engine.SceneObject.Find("Picture") and not Engine.SceneObject.Find("FirstLoadingView")
    framesShown = isShown and framesShown + 1 or 0
    if framesShown == 2 then Engine.Application.Quit() end
end
)";

struct FirstProject : testing::Test, Game {
    void UsePicture(std::string_view image) const
    {
        Write("Assets/Resources/Art/Picture.jpg",
              File::ReadAll(std::string(TRUNEL_SOURCE_DIR "/docs/images/") += image).Text());
    }

    Engine::Image Show() const
    {
        const std::string console = Play({"--screenshot", Dir / "shot.png"});
        EXPECT_THAT(console, HasSubstr("Showing Assets/Resources/Art/Picture.jpg"));
        EXPECT_THAT(console, testing::Not(testing::ContainsRegex(R"(\[Error\]|\[Warning\])")));
        return Engine::Image::Decode(File::ReadAll(Dir / "shot.png"));
    }
};

bool IsBlack(const Engine::Image& frame, int x, int y)
{
    const Engine::Pixel pixel = frame.At(x, y);
    return pixel.r < 8 && pixel.g < 8 && pixel.b < 8;
}

TEST_F(FirstProject, TheWalkthroughShowsItsPictureAndTakesAnUpdate)
{
    Write("Lua/main.lua", DocumentedScript() + std::string(QuitOnceShown));
    UsePicture("town.jpg");
    Publish();
    const Engine::Image before = Show();
    const int middleX = before.GetWidth() / 2;
    const int middleY = before.GetHeight() / 2;
    EXPECT_FALSE(IsBlack(before, middleX, middleY));
    EXPECT_TRUE(IsBlack(before, 2, 2)) << "the picture is smaller than the screen";

    UsePicture("battle.jpg");
    Publish("1");
    Cdn.ClearRequests();
    const Engine::Image after = Show();
    EXPECT_EQ(Cdn.Count("/archives"), 1) << "only the picture's archive changed";
    int changed = 0;
    for (int y = middleY - 20; y < middleY + 20; ++y) {
        for (int x = middleX - 20; x < middleX + 20; ++x)
            changed += before.At(x, y) != after.At(x, y);
    }
    EXPECT_GT(changed, 800) << "of 1600 pixels in the middle";
}

} // namespace
} // namespace Trunel::Testing
