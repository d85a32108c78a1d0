/*
 * Checks what the player gets to see of a 48 by 32 map: the floor slices, the camera and the
 * decorations. The fixture writes the map's files before Load, so a test can delete or replace one
 * in between. Tests then jump or walk the main walker, which the camera follows, and compare the
 * enabled renderers, the held assets and the camera's position. Checks placed before a Settle or
 * Step show what must be true at once, those after it what loading and time bring about.
 */
#include "map2d/data/Map2DAssetPaths.h"
#include "map2d/decorate/Map2DDecorateManager.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/render/Renderer.h"
#include "support/Near.h"
#include "support/map2d/TestMap2D.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// 6 by 4 slices, with a decoration in the left-bottom corner and one in the right-top corner.
class Map2DView : public ::testing::Test, public TestMap2D {
protected:
    // Slices are 8 by 8 cells, numbered row by row from the left bottom, so slice 7 covers cells 8
    // to 15 on both axes. The unload time of one second is what a later test steps past.
    Map2DView() : TestMap2D(ValueMap{{"CullingUnloadSec", 1}})
    {
        Map2DData data = MakeMap2DData(48, 32);
        data.AddDecorateData({{1, 1}, {2, 2}});
        data.AddDecorateData({{44, 28}, {45, 29}});
        WriteMap(data);
    }

    /// The names of the objects in that part of the stage which draw something.
    static std::vector<std::string> Drawn(std::string_view part)
    {
        std::vector<std::string> names;
        for (auto* renderer :
             MapStage::Find("MapStage", part)->GetSceneObject().GetComponentsInChildren<Engine::Renderer>()) {
            if (renderer->IsEnabled())
                names.push_back(renderer->GetName());
        }
        return names;
    }

    void JumpAndSettle(int gridX, int gridY)
    {
        MainWalker().JumpTo(gridX, gridY);
        Resources.Settle();
    }
    auto IsCameraAt(float x, float y, float tolerance = 1e-4F) const
    {
        return Near(Camera().GetTransform().GetPosition(), {x, y, -10}, tolerance);
    }
    bool IsDecorateHeld(int idx) const
    {
        return Resources.Held().contains(Map2DAssetPaths::GetDecorateTemplateAssetPath(MapName, idx));
    }
};

TEST_F(Map2DView, TheFloorUnderTheViewIsThereWithoutASeamWhenTheLoadSucceeds)
{
    ASSERT_EQ(Load({20, 14}), std::nullopt);
    const Engine::Image screen = Engine::Graphics::CaptureScreen();
    for (int y = 0; y < screen.GetHeight(); ++y) {
        // The camera stands at (20.5, 14.5) and shows 160 by 80 pixels at 10 per unit, so the
        // screen starts at pixel 205 - 80 = 125 across and 145 - 40 = 105 up. Slices are 80 pixels
        // wide: x = 34 is still in column 1 and x = 35 in column 2.
        for (int x = 0; x < screen.GetWidth(); ++x)
            ASSERT_EQ(screen.At(x, y), GetSliceColor((125 + x) / 80 + (105 + y) / 80 * 6)) << x << ", " << y;
    }
    // Pixel 125 + 4 = 129 across is cell 12, and 105 + 76 = 181 up is cell 18.
    EXPECT_EQ(Map.GetGridPosByScreenPos(4, 76), std::tuple(12, 18));
}

TEST_F(Map2DView, ShowsTheSlicesOfTheWidenedViewAndFetchesTheRestOneAtATime)
{
    std::filesystem::remove(AppDir / "Resources/Scene/Field/Floor/Field_Floor_1.png");
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    // Columns 0 to 3 of rows 0 to 2, without slice 1, whose image was removed above.
    EXPECT_THAT(Drawn("Floor"), UnorderedElementsAre("Slice_0", "Slice_2", "Slice_3", "Slice_6", "Slice_7", "Slice_8",
                                                     "Slice_9", "Slice_12", "Slice_13", "Slice_14", "Slice_15"));
    EXPECT_EQ(MapStage::Find("MapStage", "Floor/Slice_7")->GetPosition(), Vector3(12, 12, 3));

    std::vector<std::string> preloaded;
    Resources->LoadAssetSuccess.Add([&](auto&, auto& e) {
        if (e.AssetName.ends_with(".png"))
            preloaded.push_back(e.AssetName.substr(e.AssetName.rfind('_') + 1));
    });
    ASSERT_TRUE(StepUntil([&] {
        // A second load is allowed only between the arrival of the first decoration's template and
        // its appearance on the stage.
        EXPECT_LE(Resources->GetLoadingAssetCount(), IsDecorateHeld(0) && Drawn("Decorate").empty() ? 2 : 1);
        // The 12 slices outside the widened view: 24 in all less 4 by 3.
        return preloaded.size() == 12;
    }));
    // Compared as numbers, since as text 10 would come before 4; stoi stops at the dot of the file
    // ending.
    EXPECT_TRUE(std::ranges::is_sorted(preloaded, {}, [](const std::string& name) { return std::stoi(name); }));
    EXPECT_EQ(Drawn("Floor").size(), 11U);

    // There is no Settle before the check, so the slices must appear at once from what was fetched
    // ahead.
    MainWalker().JumpTo(47, 31);
    EXPECT_THAT(Drawn("Floor"),
                UnorderedElementsAre("Slice_15", "Slice_16", "Slice_17", "Slice_21", "Slice_22", "Slice_23"));
    MainWalker().JumpTo(0, 0);
    Resources.Settle();
    // Slice 1 came into view twice, but its failure is reported a single time.
    EXPECT_EQ(Console.Count("[Trunel] Load 1 Floor Slice Error: "), 1);
}

TEST_F(Map2DView, TheMainWalkerLandsOnlyWhenTheFloorIsThereAndOnlyWhereItLastWanted)
{
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    std::vector<std::string> ends;
    const auto onEnd = [&](bool isInterrupt, int x, int, bool) {
        ends.push_back(isInterrupt ? "stopped" : std::to_string(x));
    };
    MainWalker().JumpTo(47, 31, onEnd);
    EXPECT_EQ(MainWalker().GetState(), Map2DWalkState::Jump);
    MainWalker().StopJump();
    // Replaced by the next jump before it could land, so its callback is never called and 46 is
    // missing from the list.
    MainWalker().JumpTo(46, 31, onEnd);
    EXPECT_TRUE(IsCameraAt(8, 4));
    MainWalker().JumpTo(30, 31, onEnd);
    Resources.Settle();
    EXPECT_THAT(ends, ElementsAre("stopped", "30"));
    // The view reaches 8 units to the sides and 4 up and down. The walker's y of 31.5 is therefore
    // held at 32 - 4 = 28, while x needs no limit.
    EXPECT_TRUE(IsCameraAt(30.5F, 28));
}

TEST_F(Map2DView, TheCameraEasesAfterTheWalkerAndComesToRest)
{
    ASSERT_EQ(Load({20, 14}), std::nullopt);
    int moveCount = 0;
    Map.GetContext().CameraManager->AddCameraMoveCallback([&] { ++moveCount; });
    // Fast enough to arrive within the first step, which leaves only the camera's own easing to
    // measure.
    MainWalker().SetUnitWalkSpeed(1000);
    MainWalker().WalkTo(30, 14);
    Step(2, 0.1F);
    // Each step of 0.1 seconds closes a fifth of the gap: 20.5 to 22.5, then a fifth of the
    // remaining 8 to 24.1.
    EXPECT_TRUE(IsCameraAt(24.1F, 14.5F));
    EXPECT_EQ(moveCount, 2);

    Step(100, 0.1F);
    EXPECT_TRUE(IsCameraAt(30.5F, 14.5F, 1e-3F));
    // Once close enough the camera has to stop reporting moves, or all 100 steps would count.
    EXPECT_LT(moveCount, 60);

    // Each of these speeds must bring the camera to the walker in a single step; its y of 4 is the
    // lower limit of the view.
    for (const float speed : {0.0F, 1000.0F, INFINITY}) {
        Map.SetCameraFollowSpeed(speed);
        MainWalker().WalkTo(MainWalker().GetCurGridX() - 3, 0);
        Step(1, 0.1F);
        EXPECT_TRUE(IsCameraAt(MainWalker().GetCurPosX(), 4)) << speed;
    }
}

TEST_F(Map2DView, APixelPerfectCameraTakesTheSizeAsFarAsItFitsAndStaysOnTheMap)
{
    // Added before Load, so that loading already finds it on the camera.
    const auto& pixelPerfect = Camera().GetSceneObject().AddComponent<Engine::PixelPerfectCamera>();
    ASSERT_EQ(Load({0, 31}), std::nullopt);
    EXPECT_EQ(pixelPerfect.GetReferenceResolution(), Vector2Int(160, 80));
    EXPECT_EQ(pixelPerfect.GetAssetsPixelsPerUnit(), 22);
    EXPECT_TRUE(IsCameraAt(3.6F, 30.2F));

    Map.SetCameraOrthSize(100);
    Step();
    // The view is twice as wide as high, so a size of 12 spans 48 units, the whole width of the
    // map. The height alone would allow 16.
    EXPECT_EQ(Camera().GetOrthographicSize(), 12);
    EXPECT_EQ(Map.GetContext().CameraManager->GetCameraViewRectFast(), (MapRect{{0, 8}, {48, 32}}));

    // A new size alone, which neither moves the camera nor is limited, changes what is shown too.
    Resources.Settle();
    Map.SetCameraOrthSize(1);
    EXPECT_EQ(Drawn("Floor").size(), 12U);
    // None of these is a usable size, so the last good one must stay.
    for (const float size : {0.0F, -1.0F, NAN}) {
        Map.SetCameraOrthSize(size);
        EXPECT_EQ(Camera().GetOrthographicSize(), 1);
    }
}

TEST_F(Map2DView, DecorationsAreMadeInViewSwitchedOffOutsideItAndGivenBackInTime)
{
    // The root draws nothing itself, so both children have to be found and switched together.
    Resources.Write(Map2DAssetPaths::GetDecorateTemplateAssetPath(MapName, 1), R"({
        "Components": [{ "Type": "Map2DDecorateComponent" }],
        "Children": [{ "Name": "Trunk", "Components": [{ "Type": "SpriteRenderer" }] },
                     { "Name": "Crown", "Components": [{ "Type": "SpriteRenderer" }] }] })");
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    Resources.Settle();
    EXPECT_THAT(Drawn("Decorate"), ElementsAre("Field_Decorate_0"));
    EXPECT_FALSE(IsDecorateHeld(1));
    const Engine::Handle first = MapStage::Find("MapStage", "Decorate/Field_Decorate_0");

    JumpAndSettle(47, 31);
    EXPECT_THAT(Drawn("Decorate"), ElementsAre("Trunk", "Crown"));
    MainWalker().JumpTo(0, 0);
    EXPECT_THAT(Drawn("Decorate"), ElementsAre("Field_Decorate_0"));
    // The handle still holds, so the first decoration was switched off and on again rather than
    // made anew.
    EXPECT_TRUE(first && IsDecorateHeld(1));

    // 1.25 seconds in all, just past the unload time of one second.
    Step(5, 0.25F);
    EXPECT_FALSE(IsDecorateHeld(1) || MapStage::Find("MapStage", "Decorate/Field_Decorate_1"));
    JumpAndSettle(47, 31);
    EXPECT_THAT(Drawn("Decorate"), ElementsAre("Trunk", "Crown"));
}

TEST_F(Map2DView, ADecorationThatLeftTheViewWhileLoadingIsMadeOnlyWhenItReturns)
{
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    // Slice 23 is the last to be fetched ahead. With the whole floor there, the jumps below land
    // at once and only the decoration is still loading.
    ASSERT_TRUE(StepUntil(
        [&] { return Resources.Held().contains(Map2DAssetPaths::GetFloorSliceSpriteAssetPath(MapName, 23)); }));
    Resources.Settle();

    bool hasArrived = false;
    MainWalker().JumpTo(47, 31);
    Map.GetContext().DecorateManager->ShowCameraDecorates([&](auto&&...) { hasArrived = true; });
    MainWalker().JumpTo(0, 0);
    EXPECT_FALSE(hasArrived);
    Resources.Settle();
    // The callback runs even though the decoration is no longer in view and no object is made for
    // it.
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(MapStage::Find("MapStage", "Decorate/Field_Decorate_1"), nullptr);
    // No Settle is needed this time, since the template has already been loaded.
    MainWalker().JumpTo(47, 31);
    EXPECT_THAT(Drawn("Decorate"), ElementsAre("Field_Decorate_1"));
}

} // namespace
} // namespace Trunel::Testing
