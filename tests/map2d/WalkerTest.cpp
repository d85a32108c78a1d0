/*
 * Drives one walker over a small drawn map and checks where it ends up, which events it raises and
 * in what order. The fixture loads the map, puts the figure in cell 0,0 and only then turns the
 * walker's events into lines of text, which the tests take and clear as they go. The walker moves
 * when Step runs frames, so a distance is frames times frame length times speed. It starts at 1
 * unit a second, and cell n spans n to n + 1 with its centre at n + 0.5.
 */
#include "kernel/core/QoException.h"
#include "support/Near.h"
#include "support/map2d/TestMap2D.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Walkers : public ::testing::Test, public TestMap2D {
protected:
    void SetUp() override
    {
        // The last row drawn is y = 0. The wall fills column 3 from y 0 to 2 and leaves rows 3 and
        // 4 open; '~' is cell 2,0, the one whose expected reports end in 1.
        WriteMap(DrawMap2DData({
            "........",
            "........",
            "...#....",
            "...#....",
            "..~#....",
        }));
        ASSERT_EQ(Load({0, 0}, false), std::nullopt);
        Walker = Map.AddOtherWalker("Holder", &Figure, 0, 0, true);
        Record(Walker->Map2DWalkStart, "walk");
        Record(Walker->Map2DWalkEnd, "walked {:g},{:g} {} {}");
        Record(Walker->Map2DJumpStart, "jump");
        Record(Walker->Map2DJumpEnd, "jumped {:g},{:g} {} {}");
        Record(Walker->Map2DGridChange, "cell {:g},{:g} {} {}");
        Record(Walker->Map2DDirectionChange, "face {:.1f},{:.1f}");
    }

    // The lambda keeps the pointer and not the text, so format has to outlive the event, as string
    // literals do. fmt ignores arguments that the format does not use, which lets "walk" and
    // "jump" take whatever the event passes.
    void Record(Map2DWalkComponent::TriggerParamsEvent& event, const char* format)
    {
        event.Add([=, this](auto... values) { m_Reports.push_back(fmt::format(fmt::runtime(format), values...)); });
    }
    Map2DWalkEndCallback Callback(const char* name)
    {
        return [=, this](bool isInterrupt, auto...) { m_Reports.push_back(fmt::format("{} {}", name, isInterrupt)); };
    }
    // Empties the record as well, so a check sees just what came since the one before.
    std::vector<std::string> TakeReports() { return std::exchange(m_Reports, {}); }
    auto IsAt(float x, float y) const { return Near(Figure.GetTransform().GetPosition(), {x, y, 0}); }

    Engine::SceneObject& Figure = Engine::SceneObject::Create("Figure");
    Map2DWalkComponent* Walker = nullptr;

private:
    std::vector<std::string> m_Reports;
};

TEST_F(Walkers, AWalkReportsItsDirectionItsStartEachCellAndItsEnd)
{
    Walker->WalkTo(2, 0, Callback("done"));
    // With 8 cells to a row, index 2 is cell 2,0: a straight path lists its end and not the cells
    // between.
    EXPECT_THAT(*Walker->GetWalkingPathGrids(), ElementsAre(2));
    Step(25, 0.1F);
    // The order's own callback is heard before the end event, and after the last change of cell.
    EXPECT_THAT(TakeReports(),
                ElementsAre("face 1.0,0.0", "walk", "cell 1,0 0 0", "cell 2,0 0 1", "done false", "walked 2,0 0 1"));
    EXPECT_EQ(Figure.GetTransform().GetPosition(), Vector3(2.5F, 0.5F, 0));
    EXPECT_EQ(Walker->GetWalkingPathPoints(), std::nullopt);
}

TEST_F(Walkers, OneLongFrameFollowsThePathRoundItsCorners)
{
    Walker->WalkTo(5, 0);
    const std::vector<Vector2> corners = *Walker->GetWalkingPathPoints();
    ASSERT_GE(corners.size(), 3U);
    // The corners leave out the start, so the first leg is added by hand. The frame lasts 0.1 s,
    // so a speed of ten times the distance ends it halfway along the third leg.
    const float toSecond = glm::distance({0.5F, 0.5F}, corners[0]) + glm::distance(corners[0], corners[1]);
    Walker->SetUnitWalkSpeed((toSecond + glm::distance(corners[1], corners[2]) / 2) * 10);
    Step(1, 0.1F);
    const Vector2 halfway = (corners[1] + corners[2]) * 0.5F;
    EXPECT_TRUE(IsAt(halfway.x, halfway.y));
}

TEST_F(Walkers, EachOrderEndsOrReplacesTheOneBefore)
{
    // A target in the walker's own cell ends inside the call, without a direction.
    Walker->WalkTo(0, 0, Callback("nowhere"));
    EXPECT_THAT(TakeReports(), ElementsAre("walk", "nowhere false", "walked 0,0 0 0"));

    // Walking orders that follow each other make one walk: there is no second start, and the
    // replaced callback stays silent. Both later orders point straight up, so 0,1 is reported
    // once.
    Walker->WalkTo(2, 0, Callback("replaced"));
    Walker->WalkDirection(0, 5);
    Walker->WalkTo(0, 3, Callback("stopped"));
    EXPECT_THAT(TakeReports(), ElementsAre("face 1.0,0.0", "walk", "face 0.0,1.0"));

    Walker->JumpTo(3, 1, Callback("landed"));
    // A jump does end the walk before it, as interrupted: true for the callback and 1 as the
    // event's third value. Cell 3,1 is wall, so the landing is in 2,1.
    EXPECT_THAT(TakeReports(), ElementsAre("stopped true", "walked 0,0 1 0", "jump", "cell 2,1 0 0", "landed false",
                                           "jumped 2,1 0 0"));
    EXPECT_TRUE(IsAt(2.5F, 1.5F));
}

TEST_F(Walkers, StandsWithoutSpeedAndWalksOnWhenItIsRaised)
{
    Walker->WalkTo(0, 4);
    Step(5, 0.1F);
    // The walk is kept, not ended: the figure waits at y = 0.5 + 0.5 = 1 and goes on from there
    // once the speed is positive.
    for (const float speed : {0.0F, -3.0F, NAN}) {
        Walker->SetUnitWalkSpeed(speed);
        Step(3, 0.1F);
        EXPECT_TRUE(IsAt(0.5F, 1));
    }
    Walker->SetGridWalkSpeed(2);
    Step(5, 0.1F);
    EXPECT_TRUE(IsAt(0.5F, 2));

    // A walk with a target arrives in one frame at infinite speed. A direction has no end to stop
    // at, so the walker stays where it is, as it does for a direction that is not finite.
    Walker->SetUnitWalkSpeed(INFINITY);
    Step();
    EXPECT_TRUE(IsAt(0.5F, 4.5F));
    for (const Vector2& direction : {Vector2(1, 0), Vector2(NAN, 1), Vector2(INFINITY, 1)}) {
        Walker->WalkDirection(direction.x, direction.y);
        Step();
        EXPECT_TRUE(IsAt(0.5F, 4.5F));
    }
}

TEST_F(Walkers, TheJoystickStopsAtAWallHeadOnAndSlidesAlongItAtAnAngle)
{
    Walker->WalkDirection(1, 0);
    // A frame moves 0.2 units. After 12 of them x is 2.9, and the next would enter the wall at 3,
    // so head on the whole step is refused, not shortened.
    Step(30, 0.2F);
    EXPECT_TRUE(IsAt(2.9F, 0.5F));
    EXPECT_THAT(TakeReports(), ElementsAre("walk", "face 1.0,0.0", "cell 1,0 0 0", "cell 2,0 0 1"));

    // 3,4 is normalised to 0.6,0.8, so a frame asks for 0.12 across and 0.16 up. Across is held
    // just inside cell 2, while up goes on to 0.5 + 10 * 0.16 = 2.1.
    Walker->WalkDirection(3, 4);
    Step(10, 0.2F);
    EXPECT_TRUE(IsAt(2.9999F, 2.1F));
    EXPECT_THAT(TakeReports(), ElementsAre("face 0.6,0.8", "cell 2,1 0 0", "cell 2,2 0 0"));

    // Over the wall's end, along the top of the map and into its corner.
    Step(80, 0.2F);
    EXPECT_EQ(Vector2Int(Walker->GetCurGridX(), Walker->GetCurGridY()), Vector2Int(7, 4));
    EXPECT_NEAR(Walker->GetCurPosY(), 4.9999F, 1e-4F);
    EXPECT_EQ(Walker->GetState(), Map2DWalkState::WalkDirection);
}

TEST_F(Walkers, IsNeverInABlockedCellAndTheJoystickFirstLeadsItBackOutOfOne)
{
    Walker->WalkTo(0, 4);
    // The block comes after the path was found, and the walk goes on through it to 0.5 + 0.7 =
    // 1.2. That lies in cell 0,1, yet the cell reported stays the last open one.
    Map.AddDynamicBlockGrid(0, 1);
    Step(7, 0.1F);
    EXPECT_TRUE(IsAt(0.5F, 1.2F));
    EXPECT_EQ(Walker->GetCurGridY(), 0);

    // Leaving the blocked cell comes before the direction asked for. The first frame spends its
    // 0.1 on going down; the second needs 0.1001 to reach y = 0.9999 and has 0.0999 left for going
    // right.
    Walker->WalkDirection(1, 0);
    Step(1, 0.1F);
    EXPECT_TRUE(IsAt(0.5F, 1.1F));
    Step(1, 0.2F);
    EXPECT_TRUE(IsAt(0.5999F, 0.9999F));
}

TEST_F(Walkers, AnOrderGivenInsideAnyReportStands)
{
    for (auto* event :
         {&Walker->Map2DDirectionChange, &Walker->Map2DWalkStart, &Walker->Map2DGridChange, &Walker->Map2DWalkEnd}) {
        Walker->JumpTo(0, 0);
        // The handler is removed before it gives its order, because that order can raise the same
        // event and would call it again from within itself.
        event->Add([&](auto...) { event->Remove(this), Walker->WalkTo(0, 4); }, this);
        // So fast that the only change of cell comes with the arrival.
        Walker->SetUnitWalkSpeed(1000);
        Walker->WalkTo(1, 0);
        Step(3);
        EXPECT_TRUE(IsAt(0.5F, 4.5F));
        EXPECT_EQ(TakeReports().back(), "walked 0,4 0 0");
    }

    // Here the map is reset while the walk is still reporting its turn; the figure has to come out
    // of it without a parent.
    Walker->Map2DDirectionChange.Add([&](auto...) {
        if (Walker->GetState() == Map2DWalkState::Walk)
            Map.ResetMap2D();
    });
    Walker->WalkTo(5, 0);
    Step(2);
    EXPECT_EQ(Figure.GetTransform().GetParent(), nullptr);
}

TEST_F(Walkers, HoldersComeAndGoAndLeaveWhatTheyCarried)
{
    const Engine::Handle holder = Map.GetOtherWalkerParentGO(Figure.GetInstanceID());
    EXPECT_EQ(holder.Get(), Engine::SceneObject::Find("/MapStage/Walker/Holder"));
    EXPECT_THROW(Map.AddOtherWalker("Again", &Figure, 1, 1, true), QoException);
    EXPECT_EQ(Map.SetOtherWalkable(&Figure, true), Walker);

    // Switching walking off and on again makes a new component, so the old pointer has to be
    // replaced by the one returned.
    const Engine::InstanceId firstId = Walker->GetInstanceID();
    EXPECT_EQ(Map.SetOtherWalkable(&Figure, false), nullptr);
    Walker = Map.SetOtherWalkable(&Figure, true);
    EXPECT_NE(Walker->GetInstanceID(), firstId);
    Walker->JumpTo(6, 3);

    Map.RemoveOtherWalker(&Figure);
    Step();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(IsAt(6.5F, 3.5F));
    EXPECT_EQ(Map.GetOtherWalkerParentGO(Figure.GetInstanceID()), nullptr);
    EXPECT_TRUE(Console.Contains(fmt::format("GetOtherWalkerParentGO error walkerID: {}", Figure.GetInstanceID())));
    // A component added directly, and not through the map, refuses orders by throwing.
    EXPECT_THROW(Add<Map2DWalkComponent>().WalkTo(1, 1), QoException);
}

} // namespace
} // namespace Trunel::Testing
