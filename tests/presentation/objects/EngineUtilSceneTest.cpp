/*
 * Checks the calls whose effect shows in a rendered picture or in the objects of a scene:
 * captures, render scale, sorting of renderers, and constraints. The fixture's screen is 40 by 20
 * pixels and its camera shows one unit per pixel, so a square's place in the world gives the exact
 * pixels to expect. The constraint test needs no picture and compares positions after a frame in
 * which tweens and constraints both run.
 */
#include "kernel/log/DefaultLogHelper.h"
#include "kernel/log/Log.h"
#include "platform/engine/constraints/Constraints.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/scene/Fields.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/QualitySettingComponent.h"
#include "presentation/objects/EngineUtil.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using Engine::SceneObject;
using Testing::Near;

struct EngineUtilSceneTest : testing::Test, Testing::TestEngine {
    EngineUtilSceneTest() : TestEngine({.ScreenSize = {40, 20}})
    {
        // One unit is one pixel.
        Camera.SetOrthographic(true);
        // The orthographic size is half the height of the view, so 10 gives 20 units for 20
        // pixels. With the camera at (20, 10), world (0, 0) is the lower left corner of the
        // screen.
        Camera.SetOrthographicSize(10);
        Camera.SetBackgroundColor(Blue);
        Camera.GetTransform().SetPosition({20, 10, -5});
    }

    Engine::SpriteRenderer& AddSquare(Vector2 center, float size)
    {
        // A single white texel shows the renderer's colour unchanged, so the square is pure red at
        // whatever size it is stretched to.
        const auto white = std::make_shared<Engine::Texture2D>(Engine::Image({1, 1}, Engine::Pixel::From({})));
        auto& square = Add<Engine::SpriteRenderer>();
        EngineUtil::SetSprite(square, std::make_shared<Engine::Sprite>(white));
        EngineUtil::SetSpriteRenderColorByInstanceID(square.GetSceneObject().GetInstanceID(), 1, 0, 0, 1);
        square.SetSize(Vector2(size));
        square.GetTransform().SetPosition({center, 0});
        return square;
    }

    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Blue{0, 0, 1, 1};
    Engine::Camera& Camera = Add<Engine::Camera>();
};

TEST_F(EngineUtilSceneTest, ACaptureHoldsTheScenesPixels)
{
    AddSquare({30, 4}, 8);
    const auto picture = EngineUtil::CameraRenderTexture(Camera);
    ASSERT_EQ(picture->GetSize(), Vector2Int(40, 20));
    for (int y = 0; y < 20; ++y) {
        // The square is 8 wide around (30, 4), so it covers x from 26 to 33 and y from 0 to 7,
        // with y counted from the bottom.
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(picture->GetPixel(x, y), x >= 26 && x < 34 && y < 8 ? Red : Blue) << x << ", " << y;
    }
    const auto reloaded = EngineUtil::GetTexture2DLoadImage(2, 3, picture->EncodeToPng());
    // Pixel (33, 7) is the square's last corner and lies outside 2 by 3, so the loaded picture's
    // size has replaced the one asked for. Bytes that hold no image leave that size as it is.
    EXPECT_EQ(reloaded->GetPixel(33, 7), Red);
    EXPECT_EQ(EngineUtil::GetTexture2DLoadImage(2, 3, AsBytes("no image"))->GetSize(), Vector2Int(2, 3));

    const auto& pixelPerfect = Camera.GetSceneObject().AddComponent<Engine::PixelPerfectCamera>();
    // The pixels expected below rest on this view height, whatever the component added above does
    // with the camera.
    Camera.SetOrthographicSize(10);
    const auto half = EngineUtil::CreateScreenRenderTexture(0.52F);
    // 0.52 of 40 by 20 is 20.8 by 10.4, and both are cut down to whole pixels. One pixel is then
    // two units, so the square's left edge at 26 falls on column 13.
    ASSERT_EQ(half->GetSize(), Vector2Int(20, 10));
    EngineUtil::CaptureCameraToRenderTexture(Camera, half);
    EXPECT_EQ(half->GetPixel(13, 3), Red);
    EXPECT_EQ(half->GetPixel(12, 3), Blue);
    // The capture has to leave the camera as it found it, with the component enabled and no target
    // texture.
    EXPECT_TRUE(pixelPerfect.IsEnabled() && !Camera.GetTargetTexture());
}

TEST_F(EngineUtilSceneTest, TheRenderScaleIsClampedAndCoarsensTheScreen)
{
    // The square fills exactly the pixel (30, 4), small enough to be lost when the screen is drawn
    // more coarsely.
    AddSquare({30.5F, 4.5F}, 1);
    const auto showsTheDot = [] { return Engine::Graphics::CaptureScreen().At(30, 4).ToColor() == Red; };
    EXPECT_TRUE(showsTheDot());

    // No component exists yet, so this call has no effect: the scale still reads 1 below, not 0.5.
    EngineUtil::SetQualityRenderScaling(0.5F);
    auto& quality = Add<QualitySettingComponent>();
    // Loading the field does not apply it. InitComponent does, and raises 0.1 to the lower bound
    // 0.2.
    Engine::Fields::Load(quality, ValueMap{{"RenderScaling", 0.1}});
    EXPECT_EQ(quality.GetCurrentRenderScale(), 1);
    quality.InitComponent();
    EXPECT_EQ(quality.GetCurrentRenderScale(), 0.2F);
    EXPECT_FALSE(showsTheDot());
    EngineUtil::SetQualityRenderScaling(1.5F);
    EXPECT_TRUE(showsTheDot());

    // The component met a pipeline earlier and goes on working with it. One that is added while
    // there is none reads -1 and logs an error, as shown further down.
    Engine::Graphics::SetPipeline(nullptr);
    quality.SetRenderScale(0.5F);
    EXPECT_EQ(quality.GetCurrentRenderScale(), 0.5F);
    DestroyImmediate(&quality);

    // The helper is set just around the call that should log, so the count of one belongs to that
    // call.
    Log::SetHelper(std::make_shared<DefaultLogHelper>());
    auto& without = Add<QualitySettingComponent>();
    without.SetRenderScale(0.5F);
    Log::SetHelper(nullptr);
    EXPECT_EQ(without.GetCurrentRenderScale(), -1);
    EXPECT_EQ(Console.Count("[Trunel] QualitySetting (SetRenderScale): Current Pipeline is null"), 1);
}

TEST_F(EngineUtilSceneTest, RecursingReachesInactiveRenderersAndThePlainFormDoesNot)
{
    auto& top = AddSquare({}, 1);
    auto& below = AddSquare({}, 1);
    const int id = top.GetSceneObject().GetInstanceID();
    below.GetTransform().SetParent(&top.GetTransform());
    below.GetSceneObject().SetActive(false);

    EngineUtil::SetRecurseSceneObjectSortingLayerByInstanceID(id, "Foreground");
    // The plain call comes after the recursive one. The other way round, "Background" would be
    // overwritten and the two forms could not be told apart.
    EngineUtil::SetSceneObjectSortingLayerByInstanceID(id, "Background");
    EngineUtil::SetRecurseSceneObjectSortingOrderByInstanceID(id, 7);
    // The value 2 switches the renderers off, that of the inactive child included.
    EngineUtil::SetRecurseMeshEnabledByInstanceID(id, 2);
    EXPECT_EQ(top.GetSortingLayerName(), "Background");
    EXPECT_EQ(below.GetSortingLayerName(), "Foreground");
    EXPECT_EQ(below.GetSortingOrder(), 7);
    EXPECT_FALSE(top.IsEnabled() || below.IsEnabled());
}

TEST_F(EngineUtilSceneTest, AConstraintFollowsATweenedSourceInTheSameFrameUntilItIsRemoved)
{
    SceneObject& source = SceneObject::Create("Source");
    SceneObject& hat = SceneObject::Create("Hat");
    SceneObject& label = SceneObject::Create("Label");
    source.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(EngineUtil::SetParentConstraintSourceByInstanceID(hat.GetInstanceID(), 0, {}, {}));
    // A source that does not exist must not leave an empty constraint behind on the object.
    EXPECT_EQ(hat.GetComponent<Engine::Constraint>(), nullptr);
    EXPECT_TRUE(EngineUtil::SetParentConstraintSource(hat, label, {}, {}));
    // This source replaces the label set just before. If both counted, the hat would not end up at
    // the source's offset alone.
    EXPECT_TRUE(EngineUtil::SetParentConstraintSource(hat, source, {0, 0, 2}, {30, 0, 0}));
    EXPECT_TRUE(
        EngineUtil::SetPositionConstraintSourceByInstanceID(label.GetInstanceID(), source.GetInstanceID(), 0, 0, 2));

    // A duration of 0 moves the source within the next frame, so the results below hold only if
    // constraints are worked out after the tweens.
    Tweens::Move(source.GetTransform(), {0, 5, 0}, 0);
    Step();
    // The parent constraint turns its offset with the source: a yaw of 90 degrees takes (0, 0, 2)
    // to (2, 0, 0). The position constraint adds the same offset along the world axes and leaves
    // the label's rotation alone.
    EXPECT_TRUE(Near(hat.GetTransform().GetPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(hat.GetTransform().GetEulerAngles(), {30, 90, 0}, 1e-3F));
    EXPECT_TRUE(Near(label.GetTransform().GetPosition(), {0, 5, 2}));
    EXPECT_EQ(label.GetTransform().GetEulerAngles(), Vector3());

    EngineUtil::RemoveParentConstraintSource(hat);
    source.GetTransform().SetPosition({});
    // This frame lets the label follow the source to the origin before the source is destroyed.
    // Afterwards both objects must stay where they are, without a message.
    Step();
    DestroyImmediate(&source);
    Step();
    EXPECT_TRUE(Near(hat.GetTransform().GetPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(label.GetTransform().GetPosition(), {0, 0, 2}));
    EXPECT_THAT(Console.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace Trunel
