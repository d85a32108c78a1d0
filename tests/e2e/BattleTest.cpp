/*
 * Plays the sample's battle through injected touches and judges it by console lines and by the
 * colours in the last frame. Each test appends its own Lua to OpenBattle and hands the whole to
 * Tour, which returns the console. The appended code can use the local functions because it
 * belongs to the same chunk.
 */
#include "e2e/SampleTest.h"

namespace Trunel::Testing {
namespace {

using SampleBattle = SampleTest;
using Engine::Pixel;
using testing::HasSubstr;

// A drag takes 14 steps of one frame each. Steps 0 to 12 move the finger, so from 465 to 815 it is
// at 640 in step 6, and step 13 lifts it where it stopped. The y values count from the top, hence
// the subtraction from the screen height.
const std::string OpenBattle = R"(
    local function drag(y, fromX, toX)
        for step = 0, 13 do
            UiKit.Stage.InjectTouch(fromX + (toX - fromX) * math.min(step, 12) / 12, Engine.Screen.Height - y, step < 13)
            frames(1)
        end
        frames(1)
    end
    local function scratch(...)
        for _, y in ipairs({ ... }) do drag(y, 465, 815) end
    end
    local function awaitReward()
        Engine.Time.TimeScale = 3
        wait(function() return find("hint").Text == "Scratch the card." end)
        frames(10)
    end
    open("battle")
)";

/// `area` is the left, top, width and height.
template <class Predicate>
int CountIn(const Engine::Image& frame, glm::ivec4 area, Predicate isWanted)
{
    int count = 0;
    // In `area`, z is the width and w the height. Rows of the image count from the bottom, so the
    // top row, y = 0, is read at height - 1. The area must lie within the frame.
    for (int y = area.y; y < area.y + area.w; ++y) {
        for (int x = area.x; x < area.x + area.z; ++x)
            count += isWanted(frame.At(x, frame.GetHeight() - 1 - y)) ? 1 : 0;
    }
    return count;
}

TEST_F(SampleBattle, ASwipeStrikesTheOgreWithLightning)
{
    // The swipe waits until the ogre stands still, so that it is struck in a known place. Six
    // frames later the effects are still on the picture.
    const std::string console = Tour(OpenBattle + R"(
        local ogre = Engine.SceneObject.Find("Ogre_5"):GetComponent(Trunel.ZtWarUnitMoveComponent)
        wait(function() return ogre.velocity.x == 0 end)
        drag(600, 300, 900)
        frames(6))");
    EXPECT_THAT(console, HasSubstr("Knight_4 meets unit 5."));
    EXPECT_THAT(console, HasSubstr("Ogre_5 meets unit 4."));

    const Engine::Image frame = LastFrame();
    const auto isWhite = [](Pixel p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    // Three columns, from 220, 320 and 420, are counted one by one, so a single bright spot can't
    // pass for a bolt across the whole stretch.
    for (int x = 220; x < 520; x += 100)
        EXPECT_GT(CountIn(frame, {x, 200, 100, 400}, isWhite), 100) << "lightning at " << x;
    const glm::ivec4 melee(600, 120, 400, 540);
    EXPECT_GT(CountIn(frame, melee, isWhite), 8000) << "the ogre's flash";
    // The tips have one exact colour, while the sparks vary and are matched by a range.
    EXPECT_GT(CountIn(frame, melee, [](Pixel p) { return p == Pixel{255, 217, 51, 255}; }), 100) << "tips";
    EXPECT_GT(CountIn(frame, melee, [](Pixel p) { return p.r > 245 && p.g < 160 && p.b < 40; }), 100) << "sparks";
}

TEST_F(SampleBattle, TheKnightsArriveAndHalfTheCardIsNotEnough)
{
    // Two strokes, where the winning test below makes five.
    const std::string console = Tour(OpenBattle + "awaitReward() scratch(310, 355)");
    for (const char* knight : {"Knight_2", "Knight_4", "Knight_6"})
        EXPECT_THAT(console, HasSubstr(knight + std::string(" has arrived.")));
    EXPECT_THAT(console, testing::Not(HasSubstr("The reward is won.")));

    const Engine::Image frame = LastFrame();
    const auto isFoil = [](Pixel p) { return p.b > p.r; };
    // The area has 64800 pixels. Between 45 and 55 percent of them must still be bluer than they
    // are red.
    EXPECT_NEAR(CountIn(frame, {460, 280, 360, 180}, isFoil) / (360.0 * 180), 0.5, 0.05);
}

TEST_F(SampleBattle, TheRewardIsWonOnceAndLeavingGivesEverythingBack)
{
    // Leaves the battle once while its sparks are flying and once after the win, so both ways out
    // have to clean up. The template ids are taken while a scope holds the templates, and looked
    // up again three frames after the last exit, when they must lead to nothing.
    const std::string console = Tour(OpenBattle + R"(
        -- Once in the thick of it, and once at the end.
        wait(function() return Engine.SceneObject.Find("Sparks") end)
        open("menu")
        open("battle")
        -- By id and in a coroutine of its own, because a Lua value would keep a template loaded.
        local templateIDs = {}
        require("core.async").run(function()
            local scope = require("core.scope").new()
            for i, name in ipairs({ "Field", "Knight" }) do
                templateIDs[i] = scope:load(("Battle/%s.template"):format(name)):GetInstanceID()
                assert(Trunel.EngineUtil.GetSceneObjectByInstanceID(templateIDs[i]))
            end
            scope:close()
        end)
        wait(function() return #templateIDs == 2 end)
        awaitReward()
        scratch(305, 350, 395, 440, 330)
        assert(find("hint").Text == "The gold is yours.")
        for _, name in ipairs({ "Tip", "Sparks", "Ogre_5", "Goblin_3" }) do
            assert(not Engine.SceneObject.Find(name), name)
        end

        open("menu")
        assert(not Engine.SceneObject.Find("Battlefield"))
        frames(3)
        for _, id in ipairs(templateIDs) do
            assert(not Trunel.EngineUtil.GetSceneObjectByInstanceID(id), "a template is left")
        end
        assert(not UiKit.Package.Find("Battle"))
        assert(not Trunel.GameEntry.GetComponent("ZtTweenComponent"):GetCurveComponent("pop")))");
    EXPECT_THAT(console, HasSubstr("The reward is won."));
    // The first and the last occurrence are the same, so there is just one. The check above is
    // needed too, because two failed searches would also be equal.
    EXPECT_EQ(console.find("The reward is won."), console.rfind("The reward is won."));
}

} // namespace
} // namespace Trunel::Testing
