/*
 * Lays out a panel and a button inside it from a description, then checks where they are drawn and
 * when the button counts as clicked. Both tests start from a fresh Root and depend on the same
 * layout, in which the button covers x 60 to 70 and y 45 to 50 of the screen.
 */
#include "platform/engine/canvas/Canvas.h"

#include "RenderFixture.h"
#include "platform/engine/canvas/CanvasButton.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Painter.h"

namespace Trunel::Engine {
namespace {

using namespace Testing;

class CanvasTest : public RenderFixture {
protected:
    SceneObject& Root = Build(R"({"Components": [{"Type": "Canvas", "ReferenceResolution": [160, 60]}], "Children": [
        {"Transform": {"Type": "RectTransform", "AnchorMin": [0.5, 0], "OffsetMax": [-20, -20]},
         "Components": [{"Type": "CanvasImage", "Color": [1, 0, 0]}],
         "Children": [{"Transform": {"Type": "RectTransform", "AnchorMin": [1, 1], "OffsetMin": [-20, -10]},
                       "Components": [{"Type": "CanvasButton", "Color": [0, 1, 0]}]}]}]})");
};

TEST_F(CanvasTest, ElementsFollowTheirAnchorsAndTheScaleOverTheOverlay)
{
    Graphics::OnOverlay().Add([](Painter& painter) { painter.Clear({}); });
    // The width decides the scale, 80 / 160 = 0.5. The canvas is 160 units wide, so the panel runs
    // from 80 to 160 - 20 = 140, which is 40 to 70 in pixels.
    EXPECT_EQ(BoundsOf(Capture(), Red), glm::ivec4(40, 0, 30, 50));
    EXPECT_EQ(BoundsOf(Capture(), Green), glm::ivec4(60, 45, 10, 5));

    // Now the height decides and the scale is 1. The button covers x 40 to 60 and y 30 to 40, with
    // blue in its upper left quarter.
    Root.GetComponent<Canvas>()->SetMatchWidthOrHeight(1);
    auto& button = *Root.GetComponentInChildren<CanvasButton>();
    button.SetColor({});
    button.SetSprite(std::make_shared<Sprite>(SharpTexture(QuartersImage())));
    EXPECT_EQ(BoundsOf(Capture(), Blue), glm::ivec4(40, 35, 10, 5));
}

TEST_F(CanvasTest, AButtonIsClickedByAPressAndAReleaseOnIt)
{
    int clicks = 0;
    Root.GetComponentInChildren<CanvasButton>()->Clicked.Add([&] { ++clicks; });
    // All four events are posted before a frame runs, so press and release must each be judged
    // where they happened.
    const auto drag = [&](Vector2 from, Vector2 to, MouseButton button) {
        Input::PostMouseMove(from);
        Input::PostMouseButton(button, true);
        Input::PostMouseMove(to);
        Input::PostMouseButton(button, false);
        Step(2);
    };
    drag({65, 47}, {5, 5}, MouseButton::Left);
    drag({5, 5}, {65, 47}, MouseButton::Left);
    drag({65, 47}, {65, 47}, MouseButton::Right);
    EXPECT_EQ(clicks, 0);
    drag({61, 46}, {69, 49}, MouseButton::Left);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Trunel::Engine
