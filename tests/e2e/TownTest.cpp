/*
 * Walks the hero through the town and checks on screenshots that the fog gives way along the road
 * and stays open. Three tours run as separate launches on one data directory: before the walk, the
 * walk itself, and after it.
 */
#include "e2e/SampleTest.h"

namespace Trunel::Testing {
namespace {

using SampleTown = SampleTest;

TEST_F(SampleTown, TheFogOpensWhereTheHeroWalksAndStaysOpenInTheNextRun)
{
    // Along the road through the square, from the left edge of the screen to the right.
    const auto isRoadLit = [&] {
        // Samples the left edge, the middle and the right edge at one height. Red above 120 counts
        // as lit.
        const Engine::Image frame = LastFrame();
        return std::array{frame.At(10, 480).r > 120, frame.At(440, 480).r > 120, frame.At(1270, 480).r > 120};
    };
    Tour(R"(open("town"); frames(30))");
    EXPECT_THAT(isRoadLit(), testing::ElementsAre(false, true, false));

    Tour(R"(
        open("town")
        local hero, stoppedAt = Engine.SceneObject.Find("MainWalker"):GetComponent(Trunel.Map2DWalkComponent)
        hero:WalkTo(84, 40, function(_, x) stoppedAt = x end)
        local chime = Engine.SceneObject.Find("Chime")
        wait(function() return chime.Transform.LocalScale.x > 1 end)
        assert(chime:GetComponent(Engine.AudioSource).IsPlaying)
        wait(function() return stoppedAt and chime.Transform.LocalScale.x == 1 end)
        assert(stoppedAt == 84)
        open("menu")
        local resources = Trunel.GameEntry.GetComponent("ResourceComponent")
        wait(function()
            for path, count in pairs(resources:GetAllAssetRefCnts()) do
                if count > 0 and path:find("Town") then return false end
            end
            return true
        end)
    )");

    Tour(R"(open("town"); frames(30))");
    // The right edge is lit in a new process, so the opened fog came from disk. The left edge
    // stays dark, which shows that the walk did not simply clear the whole map.
    EXPECT_THAT(isRoadLit(), testing::ElementsAre(false, true, true));
}

} // namespace
} // namespace Trunel::Testing
