/*
 * Runs the fog component frame by frame and reads the texture it draws, pixel by pixel. The
 * fixture loads the fog's fields with a small brush and a clearing material, places the player and
 * collects the reported points; the tests then go through the static helper functions, as a script
 * would. Giving the component a target starts the revealing, and the same call takes the saved
 * points to be drawn again.
 */
#include "map2d/Map2DComponentUtil.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Fields.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;

/// Covers x from 6 to 14 and y from 7 to 13, with a pixel for each unit and a brush of 2 by 2.
class Fog : public ::testing::Test, public TestEngine {
protected:
    using Util = Map2DComponentUtil;

    Fog()
    {
        const std::shared_ptr<Engine::Texture> brush =
            std::make_shared<Engine::Texture2D>(Engine::Image({2, 2}, {255, 255, 255, 255}));
        const auto halving = std::make_shared<Engine::Material>();
        // A clearing pass halves what was revealed, which turns a brightness of 1 into 0.5 and the
        // dot in the picture into a plus.
        halving->SetColor(Engine::Material::ColorProperty, {0.5F, 0.5F, 0.5F, 1});

        Engine::SceneObject& object = Engine::SceneObject::Create("FogSceneObject");
        object.GetTransform().SetPosition({10, 10, 0});
        Engine::Fields::Load(object.AddComponent<MAP2DFogRenderTarget>(),
                             ValueMap{{"width", 8},
                                      {"height", 6},
                                      {"pixelX", 8},
                                      {"pixelY", 6},
                                      {"fogMat", "fog"},
                                      {"clearMat", "clear"},
                                      {"viewTex", "brush"}},
                             {.FindAsset = [&](const std::string& name) -> std::shared_ptr<Engine::Asset> {
                                 // Looks assets up by the names given above and captures locals by
                                 // reference, so it may be called only while the constructor runs.
                                 if (name == "brush")
                                     return brush;
                                 return name == "fog" ? m_Material : halving;
                             }});
        Player.GetTransform().SetPosition({7.5F, 11.5F, 0});
        Util::SetTargetDelegateInstanceToMap2DFogComponent(
            {[this](int x, int y, int width) { Points.push_back(x + y * width); }, this}, 1);
    }

    /// As the player sees it, which is turned by half a turn.
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows(6, std::string(8, ' '));
        for (int y = 0; y < 6; ++y) {
            // Brightness 0, 0.5 and 1 become the first, second and third sign, and pixel 0 lands
            // in column 7.
            for (int x = 0; x < 8; ++x)
                rows[y][7 - x] = "#+."[Math::RoundToInt(2 * m_Material->GetMainTexture()->GetPixel(x, y).r)];
        }
        return rows;
    }

    Engine::SceneObject& Player = Engine::SceneObject::Create("Player");
    std::vector<int> Points;

private:
    std::shared_ptr<Engine::Material> m_Material = std::make_shared<Engine::Material>();
};

TEST_F(Fog, OpensAroundThePlayerEvery22ndFrameAndRedrawsTheSameFromTheSavedPoints)
{
    EXPECT_EQ(Util::SetTargetSceneObjectInstanceToMap2DFogComponent(Player.GetInstanceID(), 64, {}), 1);
    Step(21);
    EXPECT_THAT(Points, ElementsAre());
    Step();
    Player.GetTransform().SetPosition({11.9F, 8.1F, 0});
    Step(22);
    const auto revealed = ElementsAre("########", "#..#####", "#..#####", "########", "#####..#", "#####..#");
    EXPECT_THAT(Picture(), revealed);
    EXPECT_THAT(Points, ElementsAre(27, 7));

    Util::ResetMap2DFogComponent();
    EXPECT_THAT(Picture(), ::testing::Each("########"));
    // With 10 bits to an item, bit 7 of the first is point 7 and bit 7 of the third is 2 * 10 + 7
    // = 27, the two points reported above.
    Util::SetTargetSceneObjectInstanceToMap2DFogComponent(Player.GetInstanceID(), 10, {1 << 7, 0, 1 << 7});
    EXPECT_THAT(Picture(), revealed);
}

TEST_F(Fog, PointsRestoredBeforeTheFirstFrameStayUntilTheClearPassAfterThe62ndReveal)
{
    Util::SetTargetSceneObjectInstanceToMap2DFogComponent(Player.GetInstanceID(), 64, {1 << 7});
    Step(62 * 22 - 1);
    EXPECT_EQ(Picture().back(), "#####..#");
    Step();
    // The restored point lies away from the player, so no reveal brightens it again and the
    // halving shows.
    EXPECT_EQ(Picture().back(), "#####++#");
}

TEST_F(Fog, OnceDisabledItIsOutOfTheScriptsReach)
{
    EXPECT_EQ(Util::SetTargetSceneObjectInstanceToMap2DFogComponent(0, 64, {}), 0);
    Util::SetTargetSceneObjectInstanceToMap2DFogComponent(Player.GetInstanceID(), 64, {});
    EXPECT_EQ(Util::GetMap2DFogEnable(), 1);
    Util::SetMap2DFogEnable(0);
    Util::SetMap2DFogEnable(1);
    // Longer than the 22 frames between reveals, so a fog still at work would have reported a
    // point.
    Step(30);
    EXPECT_EQ(Util::GetMap2DFogEnable(), 0);
    EXPECT_THAT(Points, ElementsAre());
}

} // namespace
} // namespace Trunel::Testing
