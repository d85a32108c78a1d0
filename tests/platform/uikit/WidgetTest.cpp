/*
 * Checks lists, controllers, groups, transitions and the typing effect on a live stage. Each case
 * builds its component with Show, drives it through calls and timed steps, and reads the outcome
 * from element state or captured pixels. Step lengths are chosen so that timed effects are
 * examined at known moments.
 */
#include "StageFixture.h"
#include "platform/uikit/animation/TypingEffect.h"
#include "platform/uikit/elements/Group.h"
#include "platform/uikit/elements/List.h"

namespace Trunel::UiKit {
namespace {

using namespace Testing;
using WidgetTest = StageFixture;

TEST_F(WidgetTest, AListLinesUpItsItemsAndReusesThemByUrl)
{
    Container& main =
        Show(R"("Children": [{"Type": "List", "Name": "l", "Source": "red", "Layout": "Row", "Gap": 5}])");
    auto& list = ChildOf<List>(main, "l");
    // Handles rather than references, so that the end of the test can tell whether the items were
    // destroyed.
    const Engine::Handle first(list.AddItemFromPool());
    const Engine::Handle wide(list.AddItemFromPoolAt("Ui/quarters", 0));
    Step();
    // The 20 wide item was inserted in front, so the red one starts at 20 + 5 = 25 and the content
    // is 20 + 5 + 10 = 35 wide.
    EXPECT_EQ(first->GetPosition(), Vector2(25, 0));
    EXPECT_EQ(list.GetContentSize(), Vector2(35, 10));
    EXPECT_THROW(list.AddItemFromPoolAt("", 3), std::out_of_range);

    list.RemoveChildrenToPool();
    EXPECT_EQ(CountPixels(Capture(), Red), 0);
    // The pooled red item is handed out again. The second request must create a new one instead of
    // taking the pooled "quarters", since pooled items are kept by url.
    EXPECT_EQ(&list.AddItemFromPool(), first.Get());
    EXPECT_NE(&list.AddItemFromPool(), wide.Get());

    const Engine::Handle object(main.GetSceneObject());
    // Destroying the container must also destroy items in use and those still waiting in the pool.
    Engine::DestroyImmediate(&main);
    EXPECT_FALSE(object);
    EXPECT_FALSE(first);
    EXPECT_FALSE(wide);
}

TEST_F(WidgetTest, ControllersAndGroupsDecideWhatShowsAndWhere)
{
    Container& main = Show(R"("Controllers": [{"Name": "state", "Pages": ["off", "on"]}], "Children": [
        {"Type": "Image", "Source": "red", "Controller": "state", "Pages": ["off"]},
        {"Type": "Image", "Source": "green", "Position": [20, 0], "Group": "lit"},
        {"Type": "Group", "Name": "lit", "Position": [20, 0], "Controller": "state", "Pages": ["on"]}])");
    // The controller starts on its first page, "off": the red 10 by 10 image shows, and the hidden
    // group hides its member.
    EXPECT_EQ(CountPixels(Capture(), Red), 100);
    EXPECT_EQ(CountPixels(Capture(), Green), 0);

    auto& group = ChildOf<Group>(main, "lit");
    // The group moves by (30, 30) while hidden, and its green member must move along from (20, 0)
    // to (50, 30).
    group.SetPosition({50, 30});
    main.FindController("state")->SetSelectedIndex(1);
    EXPECT_EQ(CountPixels(Capture(), Red), 0);
    EXPECT_EQ(Find(Capture(), Green), glm::ivec4(50, 30, 10, 10));

    EXPECT_THROW(main.FindController("state")->SetSelectedIndex(2), std::out_of_range);
    // Neither a group inside itself nor the root beneath its own descendant is allowed, as both
    // would close a circle.
    EXPECT_THROW(group.SetGroup(&group), std::invalid_argument);
    EXPECT_THROW(main.AddChild(Stage::Get().GetRoot()), std::invalid_argument);
}

TEST_F(WidgetTest, ATransitionPlaysItsStepsOnOneTimeLine)
{
    Container& main = Show(R"("Children": [{"Type": "Image", "Name": "i", "Source": "red"}],
        "Transitions": [{"Name": "in", "Steps": [
            {"Target": "i", "Property": "Position", "Duration": 1, "From": [0, 0], "To": [40, 20]},
            {"Property": "Alpha", "Delay": 1, "Duration": 1, "From": [1], "To": [0.5]}]}])");
    int completions = 0;
    main.PlayTransition("in", [&] { completions += 100; });
    // Playing the transition again replaces the first run, whose callback would add 100 and must
    // not be called.
    main.PlayTransition("in", [&] { ++completions; });
    // After 4 * 0.25 = 1 second the move is complete, while the fade, delayed by 1 second, has yet
    // to begin. A step without a target applies to the component itself.
    Step(4, 0.25F);
    EXPECT_EQ(main.GetChild("i")->GetPosition(), Vector2(40, 20));
    EXPECT_EQ(main.GetAlpha(), 1);
    EXPECT_TRUE(main.IsPlayingAnyTransition());
    Step(6, 0.25F);
    EXPECT_EQ(main.GetAlpha(), 0.5F);
    EXPECT_FALSE(main.IsPlayingAnyTransition());

    main.PlayTransition("in", [&] { ++completions; });
    // Destroying the component in the middle of a run drops the callback, so the count stays at 1.
    main.Destroy();
    Step(10, 0.25F);
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetTest, TypingRevealsOneCharacterPerInterval)
{
    auto& field = ChildOf<TextField>(
        Show(R"("Children": [{"Type": "Text", "Name": "t", "Text": "国国国", "FontSize": 40}])"), "t");
    // The three characters are identical, so each adds exactly a third of these pixels.
    const int whole = CountPixels(Capture(), White);
    ASSERT_GT(whole, 0);

    int completions = 0;
    TypingEffect& effect = TypingEffect::Of(field);
    effect.Start([&] { ++completions; });
    effect.PrintAll(0.25F);
    for (int printed = 1; printed <= 3; ++printed) {
        EXPECT_EQ(CountPixels(Capture(), White), whole / 3 * printed);
        // The callback comes with the third character and not one interval later.
        EXPECT_EQ(completions, printed == 3 ? 1 : 0);
        Step(1, 0.25F);
    }

    effect.Start([&] { ++completions; });
    effect.PrintAll(0.25F);
    // Cancelling shows the whole text at once and drops the callback. The second that follows is
    // longer than the three intervals would take.
    effect.Cancel();
    Step(4, 0.25F);
    EXPECT_EQ(CountPixels(Capture(), White), whole);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Trunel::UiKit
