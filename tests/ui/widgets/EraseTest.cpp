/*
 * Scratches a loader's image with injected touches and looks at which pixels turned transparent. A
 * test puts an image and the eraser on Card, Scratch sends touches in the card's own coordinates
 * and runs a frame, and Pixels or CountErased reads the result. Finishes counts the callbacks made
 * when the erased share is reached.
 */
#include "platform/engine/render/Graphics.h"
#include "support/TestEngine.h"
#include "support/UiPackages.h"
#include "ui/widgets/UiKitLoaderEraseComponent.h"
#include "ui/widgets/UiKitUtil.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

class EraseTest : public testing::Test, public Testing::TestEngine {
protected:
    EraseTest() : TestEngine({.ScreenSize = {300, 300}})
    {
        // Touches arrive beyond the image's right and bottom edges only by capture.
        Card.SetPosition({20, 20});
        UiKit::Stage::Get().GetRoot().AddChild(Card);
    }

    // The default share of 2 is more than erasing can reach, so a test that gives none never
    // finishes.
    void SetUpCard(Engine::Image image, int radius, float share = 2)
    {
        Card.SetTexture(std::make_shared<UiKitTexture>(Testing::SharpTexture(std::move(image))));
        UiKitUtil::SetUiKitLoaderEraseComponent(Card, radius, share, [this] { ++Finishes; });
    }

    /// Injects one touch through these local points.
    void Scratch(std::initializer_list<Vector2> points)
    {
        UiKit::Stage& stage = UiKit::Stage::Get();
        for (const Vector2& point : points)
            stage.InjectTouch(UiKit::Stage::FlipY(Card.LocalToGlobal(point)), true);
        // Lifts the touch at the last point, so the list must not be empty.
        stage.InjectTouch(UiKit::Stage::FlipY(Card.LocalToGlobal(std::rbegin(points)[0])), false);
        Step();
    }

    const Engine::Image& Pixels() const { return Card.GetTexture()->GetNativeTexture()->GetImage(); }
    int CountErased() const { return Testing::CountPixels(Pixels(), Erased); }
    UiKitLoaderEraseComponent& Eraser() const
    {
        return *Card.GetSceneObject().GetComponent<UiKitLoaderEraseComponent>();
    }

    // Differs from the blank pixels of a new image, which therefore do not count as erased.
    static constexpr Engine::Pixel Erased{255, 255, 255, 0};
    UiKit::Loader& Card = UiKit::Element::Create<UiKit::Loader>();
    int Finishes = 0;
};

TEST_F(EraseTest, ATouchErasesTheDiscWithinASquareOnePixelUpAndLeft)
{
    Card.SetSize({200, 200});
    SetUpCard(Engine::Image({100, 100}, Testing::White), 10);
    Scratch({{101, 101}});
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 100; ++column) {
            // The card is twice the image's size, so the touch at 101 falls on 50.5. Rows count
            // from the bottom and j from the top. Column 60 with j 50 is only 9.51 away, within
            // the radius, yet stays white because the square ends at 59.
            const int j = 100 - row;
            const bool isErased = column <= 59 && j <= 59 && std::hypot(column - 50.5, j - 50.5) <= 10;
            ASSERT_EQ(Pixels().At(column, row), isErased ? Erased : Testing::White) << column << ", " << row;
        }
    }
    const Engine::Image screen = Engine::Graphics::CaptureScreen();
    EXPECT_EQ(Testing::PixelAt(screen, {121, 121}), Testing::Black);
    EXPECT_EQ(Testing::PixelAt(screen, {150, 121}), Testing::White);
}

TEST_F(EraseTest, TheBottomEdgeCountsAndTheRightEdgeDoesNot)
{
    SetUpCard(Engine::Image({100, 100}, Testing::White), 3);
    Scratch({{50, 50}});
    const int inTheMiddle = CountErased();
    // The first point starts the touch inside the card and erases nothing new, so a higher count
    // could come only from the points beyond the edges.
    Scratch({{50, 50}, {100, 50}, {-1, 50}});
    EXPECT_EQ(CountErased(), inTheMiddle);
    Scratch({{50, 50}, {50, 100}});
    EXPECT_GT(CountErased(), inTheMiddle);
}

TEST_F(EraseTest, TheShareIsRoundedAndFinishesOnce)
{
    // The widest brush takes every pixel that is not transparent already.
    for (const auto& [opaque, share, finishes] : {std::tuple(895, 0.89F, 0), std::tuple(896, 0.9F, 1)}) {
        Engine::DestroyImmediate(Card.GetSceneObject().GetComponent<UiKitLoaderEraseComponent>());
        Engine::Image image({40, 25});
        std::ranges::fill(image.GetPixels().first(opaque), Testing::White);
        SetUpCard(image, std::numeric_limits<int>::max(), 0.9F);
        // This takes 895 or 896 of the 1000 pixels, which gives 0.89 or 0.9, and only the latter
        // reaches the share. The touches after it must not finish again.
        Scratch({{5, 5}, {6, 6}});
        Scratch({{5, 5}});
        EXPECT_EQ(Eraser().GetCurrentPercent(), share);
        EXPECT_EQ(Finishes, finishes);
    }
    // Brings the image back and lets the eraser finish once more, hence the second call.
    Eraser().ReInit();
    EXPECT_EQ(CountErased(), 0);
    Scratch({{5, 5}});
    EXPECT_EQ(Finishes, 2);
}

TEST_F(EraseTest, ACardFromAnAtlasIsItsOwnImageAlsoOffTheStageAndAboutItsPivot)
{
    Testing::AddUiPackage("Ui",
                          R"({"Atlases": [{"Name": "a", "Images": ["card.png"], "RotatedImages": ["quarters.png"]}]})");
    Card.RemoveFromParent();
    Card.SetUrl("Ui/quarters");
    Card.SetPivot({0.5F, 0.5F}, true);
    UiKitUtil::SetUiKitLoaderEraseComponent(Card, 2, 1, {});
    EXPECT_EQ(Pixels(), Engine::Image::Decode(Testing::DrawUiPicture("quarters")));

    UiKit::Stage::Get().GetRoot().AddChild(Card);
    // The origin is the pivot, in the middle of the 20 by 10 image. So (5, -2) is column 15 and 3
    // down from the top, which is row 10 - 3 = 7.
    Scratch({{5, -2}});
    EXPECT_EQ(Pixels().At(15, 7), Erased);
}

TEST_F(EraseTest, ACardWhoseImageCameLateMustBeSetUpAgain)
{
    Card.SetSize({40, 25});
    UiKitUtil::SetUiKitLoaderEraseComponent(Card, 5, 1, {});
    Step();
    Card.SetTexture(std::make_shared<UiKitTexture>(Testing::SharpTexture(Engine::Image({40, 25}, Testing::White))));
    Step();
    // The eraser was set up before there was an image, so this touch changes nothing until ReInit.
    Scratch({{10, 10}});
    EXPECT_EQ(CountErased(), 0);

    Eraser().ReInit();
    Scratch({{10, 10}});
    const int erased = CountErased();
    EXPECT_GT(erased, 0);
    // It has gone on taking the loader's image at every paint, so the scratches stay.
    Eraser().ReInit();
    EXPECT_EQ(CountErased(), erased);
}

} // namespace
} // namespace Trunel
