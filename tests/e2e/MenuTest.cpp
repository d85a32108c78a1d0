/*
 * Tours the sample's menu to check its language switch and its store buttons. Tours within one
 * test share a data directory, so a choice made in one launch must still hold in the next, and
 * screenshots of the last frames are compared to prove it.
 */
#include "e2e/SampleTest.h"

namespace Trunel::Testing {
namespace {

using SampleMenu = SampleTest;

TEST_F(SampleMenu, TheLanguageSwitchChangesTheTextsAndIsRemembered)
{
    Tour(R"(assert(find("town"):GetChild("title").Text == "Town"))");
    const Engine::Image english = LastFrame();

    Tour(R"(
        click("language")
        wait(function() return find("town"):GetChild("title").Text == "城镇" end)
    )");
    const Engine::Image chinese = LastFrame();
    EXPECT_TRUE(chinese != english);

    // An empty tour still counts as a launch. It is the third on this data directory, so another
    // Tour added above would change the number.
    EXPECT_THAT(Tour(""), testing::HasSubstr("This is launch 3."));
    EXPECT_TRUE(LastFrame() == chinese);

    // The screens' lines of help are translated too, also those that a script fills in.
    Tour(R"(
        open("world")
        assert(find("hint").Text == "拖动平移，滚轮缩放，点击一个格子。", find("hint").Text)
        open("menu")
        open("battle")
        assert(find("hint").Text == "滑动屏幕召唤闪电。", find("hint").Text)
    )");
}

TEST_F(SampleMenu, WithoutJavaTheStoreSaysThatItIsClosed)
{
    // No Java arguments are passed, so there is no activity that could answer the three buttons.
    Tour(R"(
        assert(not find("news"):GetChild("closed").Visible)
        for _, name in ipairs({ "login", "buy", "watchAd" }) do
            click(name)
            assert(find("news"):GetChild("closed").Visible)
        end
    )");
}

} // namespace
} // namespace Trunel::Testing
