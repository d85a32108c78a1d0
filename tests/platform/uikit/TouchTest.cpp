/*
 * Sends touch strokes to a container with two overlapping images and checks which elements hear
 * which events, and in what order. The fixture's handlers write into one shared log, which Stroke
 * empties whenever it returns it, so expectations cover a single stroke. Further handlers that a
 * test adds run after the recording ones.
 */
#include "StageFixture.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/uikit/touch/SwipeGesture.h"

namespace Trunel::UiKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PostStroke;

class TouchTest : public StageFixture {
protected:
    TouchTest()
    {
        for (Element* element : std::initializer_list<Element*>{&Main, &Left, &Right}) {
            const std::string name = element->GetName();
            // The name is copied into the handler, because the local string ends with each turn of
            // the loop.
            element->OnTouchBegin.Add([=, this](EventContext&) { Heard.push_back(name + " begin"); });
            element->OnTouchEnd.Add([=, this](EventContext&) { Heard.push_back(name + " end"); });
            element->OnClick.Add([=, this](EventContext&) { Heard.push_back(name + " click"); });
        }
        Step();
    }

    std::vector<std::string> Stroke(std::initializer_list<Vector2> points)
    {
        // The points form one touch that begins at the first and is released at the last, all
        // handled in a single frame.
        PostStroke(points);
        Step();
        return std::exchange(Heard, {});
    }

    // Members are initialised in the order of declaration, so Main must stay ahead of the two
    // references taken from it. The images cover x 0 to 50 and 40 to 90; between 40 and 50 the
    // right one lies on top.
    Container& Main = Show(R"("Size": [100, 100], "Children": [
        {"Type": "Image", "Name": "left", "Source": "red", "Size": [50, 50], "ClickSound": "click"},
        {"Type": "Image", "Name": "right", "Source": "red", "Position": [40, 0], "Size": [50, 50]}])");
    Element& Left = *Main.GetChild("left");
    Element& Right = *Main.GetChild("right");
    std::vector<std::string> Heard;
};

TEST_F(TouchTest, EventsBubbleAndAClickGoesToWhatHeldTheWholeTouch)
{
    EXPECT_THAT(Stroke({{10, 10}}),
                ElementsAre("left begin", "Main begin", "left end", "Main end", "left click", "Main click"));
    // The touch begins on the left image and ends at x = 45 on the right one. Neither held all of
    // it, so the click goes to their common parent.
    EXPECT_THAT(Stroke({{10, 10}, {45, 10}}),
                ElementsAre("left begin", "Main begin", "right end", "Main end", "Main click"));
    // At (10, 80) there is only the empty area of Main, so the release reaches no one and no click
    // follows.
    EXPECT_THAT(Stroke({{10, 10}, {10, 80}}), ElementsAre("left begin", "Main begin"));

    // Capturing sends the release to the left image even though the finger has moved off it, and
    // stopping propagation keeps the begin from Main.
    Left.OnTouchBegin.Add([](EventContext& context) {
        context.CaptureTouch();
        context.StopPropagation();
    });
    EXPECT_THAT(Stroke({{10, 10}, {10, 80}}), ElementsAre("left begin", "left end"));
}

TEST_F(TouchTest, TouchesPassThroughWhatIsHiddenUntouchableOrEmpty)
{
    Stage& stage = Stage::Get();
    Right.SetTouchable(false);
    EXPECT_EQ(stage.HitTest({45, 10}), &Left);
    Left.SetVisible(false);
    // Leaves the pointer at this spot. The later switch to opaque changes the answer without
    // another touch or frame.
    Stroke({{45, 10}});
    EXPECT_FALSE(stage.IsPointerOnUI());
    Main.SetOpaque(true);
    EXPECT_TRUE(stage.IsPointerOnUI());
}

TEST_F(TouchTest, AHandlerMayThrowOrDestroyWhatItListensTo)
{
    // The exception must be logged and must not keep the event from bubbling on to Main.
    // Destroying the root during the release then ends the delivery, so neither "Main end" nor a
    // click is heard. Main, Left and Right must not be used after that.
    Left.OnTouchBegin.Add([](EventContext&) { throw std::runtime_error("handler failed"); });
    Left.OnTouchEnd.Add([](EventContext&) { Stage::Get().GetRoot().Destroy(); });
    EXPECT_THAT(Stroke({{10, 10}}), ElementsAre("left begin", "Main begin", "left end"));
    EXPECT_TRUE(Console.Contains("handler failed"));
    EXPECT_THAT(Stroke({{10, 10}}), IsEmpty());
    EXPECT_EQ(Stage::Get().GetRoot().GetChildCount(), 0);
}

TEST_F(TouchTest, AClickSoundsOnlyOnceSoundIsEnabled)
{
    const auto isSounding = [] {
        // The source may not exist yet, which counts as silent.
        const auto* source = Engine::SceneObject::Find("Stage")->GetComponent<Engine::AudioSource>();
        return source && source->IsPlaying();
    };
    Stroke({{10, 10}});
    EXPECT_FALSE(isSounding());
    Stage::Get().EnableSound();
    // Code names the sound by its full url, while the JSON source can use the plain name within
    // its own package.
    Left.SetClickSound("Ui/click");
    Stroke({{10, 10}});
    EXPECT_TRUE(isSounding());
}

TEST_F(TouchTest, ASwipeReplacesTheClickAndActsOnlyWhenItIsLongEnough)
{
    // At half scale a distance on the screen counts double in the image's own units: 10 pixels
    // give an offset of 20.
    Left.SetScale({0.5F, 0.5F});
    SwipeGesture& gesture = SwipeGesture::Attach(Left);
    std::vector<std::string> swiped;
    const auto note = [&](const char* what) {
        // `what` is copied because the handler outlives the call to `note`; the offset is read
        // when the event arrives.
        return [&, what](EventContext&) {
            swiped.push_back(fmt::format("{} {},{}", what, gesture.GetOffset().x, gesture.GetOffset().y));
        };
    };
    gesture.OnBegin.Add(note("begin"));
    gesture.OnMove.Add(note("move"));
    gesture.OnEnd.Add(note("end"));
    gesture.OnAction.Add(note("action"));

    // Moving 2 pixels is too little to begin a swipe, so the click remains.
    EXPECT_THAT(Stroke({{5, 5}, {7, 5}}), testing::Contains("left click"));
    EXPECT_THAT(swiped, IsEmpty());
    EXPECT_THAT(Stroke({{5, 5}, {15, 5}}), testing::Not(testing::Contains("left click")));
    EXPECT_THAT(std::exchange(swiped, {}), ElementsAre("begin 20,0", "move 20,0", "end 20,0"));
    // 90 pixels down give an offset of 180, enough for the action, which comes after the end. The
    // offset of 20 before was enough to begin but not to act.
    Stroke({{5, 5}, {15, 5}, {15, 95}});
    EXPECT_THAT(std::exchange(swiped, {}),
                ElementsAre("begin 20,0", "move 20,0", "move 20,180", "end 20,180", "action 20,180"));

    // Destroying the gesture must also detach it from the image.
    Engine::DestroyImmediate(&gesture);
    Stroke({{5, 5}, {15, 95}});
    EXPECT_THAT(swiped, IsEmpty());
}

} // namespace
} // namespace Trunel::UiKit
