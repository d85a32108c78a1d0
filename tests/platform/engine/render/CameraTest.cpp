/*
 * Draws small scenes and checks the pixels, on a screen of 80 x 60 where one world unit is
 * normally one pixel. Most tests change one setting at a time and capture again, so each
 * expectation builds on the state left by the lines before it. Images and cameras count y from the
 * bottom, but the overlay counts it from the top, so overlay positions appear turned over in the
 * expected bounds. Exact colours matter: a blended pixel matches none of the named ones.
 */
#include "RenderFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/scene/Instantiate.h"

namespace Trunel::Engine {
namespace {

using namespace Testing;
using CameraTest = RenderFixture;

TEST_F(CameraTest, SpritesShowTheirRegionAroundTheirPivot)
{
    SpriteRenderer& renderer = AddBox(Red, {30, 20, 20, 10});
    // The region covers columns 2 to 5 of rows 4 and 5, half blue and half white. The pivot lies a
    // quarter along and at the top, so the 20 x 10 sprite at (30, 20) spans x 25 to 45 and y 10 to
    // 20.
    renderer.SetSprite(
        std::make_shared<Sprite>(SharpTexture(QuartersImage(8)), Rect{2, 4, 4, 2}, Vector2(0.25, 1), 0.5F));
    EXPECT_EQ(BoundsOf(Capture(), Blue), glm::ivec4(25, 10, 10, 10));
    EXPECT_EQ(BoundsOf(Capture(), White), glm::ivec4(35, 10, 10, 10));

    renderer.SetFlipX(true);
    renderer.SetColor({1, 0, 1, 0.2F});
    // Flipping turns the sprite about its pivot, to x 15 to 35 with white on the left. White
    // tinted magenta at 0.2 over black gives 0.2 * 255 = 51.
    EXPECT_EQ(BoundsOf(Capture(), {51, 0, 51, 255}), glm::ivec4(15, 10, 10, 10));

    // Two and a half times its own 8 x 4.
    renderer.SetFlipX(false);
    renderer.SetColor({});
    renderer.SetDrawMode(SpriteDrawMode::Tiled);
    EXPECT_EQ(BoundsOf(Capture(), Blue), glm::ivec4(25, 10, 20, 10));
    // The tiles are 8, 8 and 4 wide and blue comes first in each, so blue fills 4 + 4 + 4 = 12
    // columns.
    EXPECT_EQ(CountPixels(Capture(), Blue), 12 * 10);
}

TEST_F(CameraTest, SortsByOpacityThenLayerThenOrderThenDistanceThenAge)
{
    // Each change below overrules the one before it, so the boxes take turns at the top.
    const auto top = [] { return Capture().At(5, 5); };
    SpriteRenderer& red = AddBox(Red, {0, 0, 9, 9});
    SpriteRenderer& green = AddBox(Green, {0, 0, 9, 9});
    EXPECT_EQ(top(), Green);
    red.GetTransform().SetPosition({0, 0, -1});
    EXPECT_EQ(top(), Red);
    green.SetSortingOrder(1);
    EXPECT_EQ(top(), Green);
    green.SetSortingLayerName("Background");
    EXPECT_EQ(top(), Red);
    // Opaque things are drawn before the rest, so red goes under green although its layer is the
    // higher one.
    red.SetMaterial(std::make_shared<Material>(Shader::Get(ShaderKind::Opaque)));
    EXPECT_EQ(top(), Green);
}

TEST_F(CameraTest, SeesOnlyWhatRunsOnItsLayersBetweenItsPlanes)
{
    // The first five boxes must stay unseen: two lie outside the near and far planes, and the
    // others are disabled, inactive or destroyed. The green one is left out by the culling mask.
    AddBox(Red, {0, 0, 9, 9}, -9.9F);
    AddBox(Red, {0, 0, 9, 9}, 991);
    AddBox(Red, {0, 0, 9, 9}).SetEnabled(false);
    AddBox(Red, {0, 0, 9, 9}).GetSceneObject().SetActive(false);
    DestroyImmediate(&AddBox(Red, {0, 0, 9, 9}));
    AddBox(Green, {0, 0, 9, 9}).GetSceneObject().SetLayer(31);
    View.SetCullingMask(1);
    View.SetBackgroundColor(Blue.ToColor());
    EXPECT_EQ(CountPixels(Capture(), Blue), 80 * 60);

    auto& second = *Instantiate(View.GetSceneObject()).GetComponent<Camera>();
    second.SetCullingMask(1 << 31);
    // Without clearing, the second camera adds its 9 x 9 box to the first one's picture.
    second.SetClearing(false);
    EXPECT_EQ(CountPixels(Capture(), Blue), 80 * 60 - 81);
    // Now it draws first, and the clearing of the other camera wipes out its box.
    second.SetDepth(-1);
    EXPECT_EQ(CountPixels(Capture(), Blue), 80 * 60);
}

TEST_F(CameraTest, ATiltedFloorIsDrawnWhereTheRaysMeetIt)
{
    // It reaches behind the camera, and its texture must not bend along the diagonal.
    AddSprite(SharpTexture(QuartersImage()), {-90, -80, 200, 200});
    View.GetTransform().SetPosition({0, 0, -20});
    View.GetTransform().SetEulerAngles({-50, 10, 15});
    for (const bool isOrthographic : {false, true}) {
        View.SetOrthographic(isOrthographic);
        const Image image = Capture();
        // Finds the colour from geometry alone, by following the pixel's ray to the plane z = 0.
        // The floor is centred on (10, 20) and reaches 100 each way, and a negative distance means
        // the plane lies behind the camera.
        const auto expectedAt = [&](Vector2 point) {
            const Ray ray = View.ScreenPointToRay(point);
            const float distance = -ray.origin.z / ray.direction.z;
            const Vector3 hit = ray.origin + ray.direction * distance;
            const Vector3 back = View.WorldToScreenPoint(hit);
            EXPECT_LT(glm::distance(Vector2(back), point), 0.01F);
            EXPECT_LT(glm::distance(View.ScreenToWorldPoint(back), hit), 0.01F);
            if (distance < 0 || std::abs(hit.x - 10) > 100 || std::abs(hit.y - 20) > 100)
                return Black;
            return hit.y < 20 ? (hit.x < 10 ? Red : Green) : (hit.x < 10 ? Blue : White);
        };
        int wrong = 0;
        for (int y = 0; y < 60; y += 2) {
            // The starting column changes from row to row, so the 800 samples do not line up in
            // columns.
            for (int x = y % 3; x < 80; x += 3)
                wrong += image.At(x, y) != expectedAt(Vector2(x, y) + 0.5F) ? 1 : 0;
        }
        // A few samples may fall on an edge between colours, where rounding decides.
        EXPECT_LE(wrong, 8) << isOrthographic;
        EXPECT_GT(std::min(CountPixels(image, Red), CountPixels(image, White)), 100);
    }
}

TEST_F(CameraTest, ATargetTextureTakesThePictureInPlaceOfTheScreen)
{
    AddBox(Red, {40, 30, 15, 15});
    const auto target = std::make_shared<RenderTexture>(20, 20);
    View.SetBackgroundColor({0, 0, 0, 0});
    View.SetTargetTexture(target);
    View.Render();
    // The square target shows 60 units on 20 pixels, 3 to a pixel, and x from 10 to 70. The box
    // therefore starts at (40 - 10) / 3 = 10 and is 15 / 3 = 5 wide.
    EXPECT_EQ(BoundsOf(target->GetImage(), Red), glm::ivec4(10, 10, 5, 5));
    EXPECT_EQ(target->GetImage().At(0, 0), Pixel{});
    EXPECT_EQ(CountPixels(Capture(), Black), 80 * 60);
}

TEST_F(CameraTest, TheRenderScaleBlursTheSceneButNotTheOverlay)
{
    AddBox(Red, {20, 20, 20, 20});
    Graphics::OnOverlay().Add([](Painter& painter) { painter.DrawQuad({}, {1, 2, 1, 3}); });
    Graphics::GetPipeline()->SetRenderScale(0.25F);
    const Image image = Capture();
    // The scene is drawn at 20 x 15, so the box is 5 pixels wide, each stretched to 4. Blending
    // between pixel centres leaves pure red only from 22 to 38.
    EXPECT_EQ(BoundsOf(image, Red), glm::ivec4(22, 22, 16, 16));
    // The overlay keeps its sharp edges. Its y runs down, so 2 from the top and 3 high starts at
    // 60 - 2 - 3 = 55.
    EXPECT_EQ(BoundsOf(image, White), glm::ivec4(1, 55, 1, 3));
}

TEST_F(CameraTest, APixelPerfectCameraFitsTheScreenAndSnapsToPixels)
{
    const auto art = std::make_shared<Texture2D>(QuartersImage(8));
    AddSprite(art, {40, 30, 0.8F, 0.8F});
    View.GetTransform().SetPosition({40.03F, 30.04F, -10});
    auto& pixelPerfect = View.GetSceneObject().AddComponent<PixelPerfectCamera>();
    pixelPerfect.SetReferenceResolution({80, 60});
    pixelPerfect.SetAssetsPixelsPerUnit(10);
    // Half of 60 pixels at 10 to the unit.
    EXPECT_FLOAT_EQ(View.GetOrthographicSize(), 3);
    EXPECT_EQ(BoundsOf(Capture(), Red), glm::ivec4(40, 30, 4, 4));
    pixelPerfect.SetEnabled(false);
    // Without snapping the camera is 0.3 and 0.4 of a pixel off, and the 4 x 4 red quarter blurs
    // at its edges.
    EXPECT_LT(CountPixels(Capture(), Red), 16);

    pixelPerfect.SetEnabled(true);
    Screen::SetSize({170, 130});
    Step();
    // The reference fits twice into 170 x 130, so half the height is 130 / 2 / 2 / 10 = 3.25.
    EXPECT_FLOAT_EQ(View.GetOrthographicSize(), 3.25F);
}

TEST_F(CameraTest, AHostedObjectIsDrawnWithinTheOverlayAndByNoCamera)
{
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({30, 30, 500});
    SceneObject& hosted = SceneObject::Create("Hosted", &holder.GetTransform());
    // Passing false keeps the box at (2, 2) within its new parent instead of where it was in the
    // world.
    AddBox(Red, {2, 2, 10, 10}).GetTransform().SetParent(&hosted.GetTransform(), false);
    Graphics::SetHosted(hosted, true);
    Graphics::OnOverlay().Add([&](Painter& painter) {
        painter.DrawQuad({}, {0, 0, 20, 20}, Painter::Whole, Green.ToColor());
        painter.DrawObject(hosted);
        painter.DrawQuad({}, {7, 0, 20, 20}, Painter::Whole, Blue.ToColor());
    });
    // The box lies over green and under blue, which starts at x 7 and leaves 5 columns of red. The
    // holder's position plays no part.
    EXPECT_EQ(BoundsOf(Capture(), Red), glm::ivec4(2, 48, 5, 10));

    Graphics::SetHosted(hosted, false);
    EXPECT_EQ(Capture().At(35, 35), Red);
}

TEST_F(CameraTest, APassRunsBetweenTheOpaqueAndTheRest)
{
    // One object is both the feature and the pass that it queues, so Steps records the calls to
    // both in order.
    struct Stripe : RenderPass, RenderFeature {
        Stripe() : RenderPass(RenderPassEvent::AfterOpaques) {}
        void Create() override { Steps += "create "; }
        void AddRenderPasses(Camera&, std::vector<RenderPass*>& queue) override { queue.push_back(this); }
        void OnCameraSetup(Camera&) override { Steps += "setup "; }
        void Execute(Camera&, Painter& painter) override { painter.DrawQuad({}, {0, 0, 30, 1}); }
        void OnCameraCleanup(Camera&) override { Steps += "cleanup"; }
        std::string Steps;
    };
    const auto stripe = std::make_shared<Stripe>();
    Graphics::GetPipeline()->AddFeature(stripe);
    AddBox(Red, {0, 0, 9, 9}).SetMaterial(std::make_shared<Material>(Shader::Get(ShaderKind::Opaque)));
    AddBox(Green, {20, 0, 20, 9});
    // The stripe covers the opaque red box, while the green one is drawn later and hides it from x
    // 20 on.
    EXPECT_EQ(BoundsOf(Capture(), White), glm::ivec4(0, 0, 20, 1));
    EXPECT_EQ(stripe->Steps, "create setup cleanup");
}

TEST_F(CameraTest, QuadsInARowThatShareATextureAreOneDrawCall)
{
    View.SetClearing(false);
    const auto atlas = SharpTexture(QuartersImage());
    for (int i = 0; i < 50; ++i) {
        SpriteRenderer& renderer = AddSprite(atlas, {static_cast<float>(i * 2), 0, 9, 9});
        renderer.SetColor({1, 1, 1, static_cast<float>(i) / 50});
        renderer.SetMaterial(std::make_shared<Material>());
        // The one visible box cuts the row in two, which makes three batches. The others lie off
        // the screen at y 100 and must not break it, nor may the differing colours and separate
        // materials.
        if (i == 20)
            AddBox(Red, {0, 0, 9, 9});
        else
            AddBox(Red, {0, 100, 9, 9});
    }
    FrameLists frame;
    Graphics::Record(frame);
    EXPECT_EQ(frame.Scene.GetBatches().size(), 3);
}

} // namespace
} // namespace Trunel::Engine
