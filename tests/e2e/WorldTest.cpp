/*
 * Shows the world map at each of its three levels of detail and searches the last frame for pixels
 * where the camera's background shows through. Each level gets its own launch.
 */
#include "e2e/SampleTest.h"

#include <fmt/format.h>

namespace Trunel::Testing {
namespace {

using SampleWorld = SampleTest;

TEST_F(SampleWorld, EachLevelOfDetailCoversTheScreenWithoutASeam)
{
    // The sizes from which the three levels are shown are 3.6, 6.3 and 9.
    const float sizes[] = {3.6F, 7, 10};
    for (int lod = 0; lod < 3; ++lod) {
        // The world opens at level 0, so that case shows the level again by hand and expects no
        // switch. The others expect exactly one, even for size 10, which goes from level 0
        // straight to 2.
        Tour(fmt::format(R"(
            local map = Trunel.GameEntry.GetComponent("MapSlgComponent")
            local isShown, switches = false, {{}}
            map.ShowMapSlgLodComplete:Add(function(_, lod) isShown = lod == {0} end)
            Trunel.MapSlgUtil.AddSwitchLodByCameraOrthSizeChangeEvent(function(lod) table.insert(switches, lod) end)
            open("world")
            wait(function() return map:GetShowLod() == 0 end)
            map:SetCameraOrthSize({1})
            if {0} == 0 then map:ShowLod(0) end
            wait(function() return isShown end)
            assert(#switches == ({0} == 0 and 0 or 1) and map:GetShowLod() == {0}, table.concat(switches, " "))
            frames(2)
        )",
                         lod, sizes[lod]));
        const Engine::Image frame = LastFrame();
        // The camera's background is (26, 28, 56).
        int uncovered = 0;
        for (int y = 0; y < frame.GetHeight(); ++y) {
            for (int x = 0; x < frame.GetWidth(); ++x) {
                const Engine::Pixel pixel = frame.At(x, y);
                // Adds 1 for a near match: (27, 29, 58) differs by 1 + 1 + 2 = 4 and counts, while
                // a difference of 6 does not.
                uncovered += std::abs(pixel.r - 26) + std::abs(pixel.g - 28) + std::abs(pixel.b - 56) < 6;
            }
        }
        EXPECT_EQ(uncovered, 0) << "level " << lod;
    }
}

} // namespace
} // namespace Trunel::Testing
