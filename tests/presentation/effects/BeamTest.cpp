/*
 * Checks the points and sizes that beam effects give to a line renderer or a sprite. A beam is
 * added to the object that carries the line, receives two positions or two objects as its ends,
 * and redraws as frames pass. Tests read the line through the fixture's live view of its points.
 * The lightning is compared with a separate trace fed by the same random seed.
 */
#include "platform/engine/core/Time.h"
#include "platform/engine/effects/Random.h"
#include "presentation/effects/Beams.h"
#include "presentation/effects/TweenChain.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel::ViDeva {
namespace {

using testing::ElementsAre;
using Testing::Near;

class BeamTest : public testing::Test, public Testing::TestEngine {
protected:
    template <class T>
    T& AddBeam()
    {
        // The beam has to sit on the same scene object as the line it draws.
        return Line.GetSceneObject().AddComponent<T>();
    }

    static Engine::SceneObject& ObjectAt(Vector3 position)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("End");
        object.GetTransform().SetPosition(position);
        return object;
    }

    /// Which of the next frames draw the line, counted from 1.
    std::vector<int> FindRedraws(int frames)
    {
        std::vector<int> redraws;
        for (int frame = 1; frame <= frames; ++frame) {
            // Clears the line before each frame, so that any points found afterwards must come
            // from a redraw in that frame.
            Line.SetPositions({});
            Step();
            if (!Points.empty())
                redraws.push_back(frame);
        }
        return redraws;
    }

    const Vector3 From{0, 0, 0};
    const Vector3 To{8, 0, 0};
    Engine::LineRenderer& Line = Add<Engine::LineRenderer>();
    // A reference, not a copy: it shows the line's current points. Line must be declared first,
    // because this is taken from it.
    const std::vector<Vector3>& Points = Line.GetPositions();
};

/// Lightning by a stack of the ends that are still to be reached.
std::vector<Vector3> TraceLightning(Vector3 start, Vector3 end, Engine::Random random)
{
    std::vector<Vector3> points{start};
    // The back of the stack is the next end to reach, together with the displacement still allowed
    // on the way there.
    std::vector<std::pair<Vector3, float>> ahead{{end, 15.0F}};
    while (!ahead.empty()) {
        // Copies the entry, because the stack is changed below while both values are still in use.
        const auto [next, displacement] = ahead.back();
        // One random value is drawn here and three more for a split. This order must match the
        // effect's own, or equal seeds would give different points.
        if (displacement < random.Value() + 0.5F) {
            points.push_back(next);
            ahead.pop_back();
            continue;
        }
        Vector3 middle = (points.back() + next) / 2.0F;
        for (int axis = 0; axis < 3; ++axis)
            middle[axis] += displacement * (random.Value() - 0.5F);
        // The old end has to be halved before the middle is pushed, since after that the middle is
        // at the back.
        ahead.back().second /= 2;
        ahead.emplace_back(middle, displacement / 2);
    }
    return points;
}

TEST_F(BeamTest, LightningHalvesItsDisplacementFromStartToEnd)
{
    auto& lightning = AddBeam<ChainLightning>();
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Engine::Random::Shared() = Engine::Random(seed);
        lightning.SetStartPosAndTargetPos(From, To);
        ASSERT_EQ(Points, TraceLightning(From, To, Engine::Random(seed)));
        // From 15, four halvings give 0.9375. The limit lies between 0.5 and 1.5, so 1.875 is
        // still split in every case, which makes at least 16 segments and 17 points. 0.9375 may be
        // split once more, but 0.46875 never is, so there are at most 32 segments and 33 points.
        ASSERT_THAT(Points.size(), testing::AllOf(testing::Ge(17), testing::Le(33)));
    }
}

TEST_F(BeamTest, NoSettingMakesABeamEndless)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr int most = FlickeringBeam::MaxSegments + 1;
    auto& lightning = AddBeam<ChainLightning>();
    // The count is of points, one more than the segments. Negative or undefined settings give a
    // straight line of 2 points, extreme ones stop at the segment limit, and a detail of 0 leaves
    // only the end. In every case the last point is the target.
    for (const auto& [detail, displacement, count] : std::vector<std::tuple<float, float, int>>{{0, 15, 1},
                                                                                                {-1, 15, 2},
                                                                                                {NAN, 15, 2},
                                                                                                {1, infinity, 2},
                                                                                                {1, NAN, 2},
                                                                                                {1e-30F, 15, most},
                                                                                                {1, 1e30F, most}}) {
        lightning.Detail = detail;
        lightning.Displacement = displacement;
        lightning.SetStartPosAndTargetPos(From, To);
        ASSERT_EQ(Points.size(), count) << detail << ", " << displacement;
        EXPECT_EQ(Points.back(), To);
    }

    auto& dagon = AddBeam<DagonEffect>();
    // An infinite displacement must not get into the points, whatever the detail is.
    dagon.Displacement = infinity;
    for (const auto& [detail, count] : {std::pair(0, 1), {-3, 2}, {1, 2}, {std::numeric_limits<int>::max(), most}}) {
        dagon.Detail = detail;
        dagon.SetStartPosAndTargetPos(From, To);
        EXPECT_EQ(Points.size(), count) << detail;
        EXPECT_TRUE(std::ranges::all_of(Points, Math::IsFinite));
    }
}

TEST_F(BeamTest, AFlickeringBeamPausesBetweenRedrawsAndWaitsForTimeToRun)
{
    auto& beam = AddBeam<DagonEffect>();
    Step(3);
    // Starts the pause afresh, so the three frames already run do not count and the first redraw
    // comes after seven full frames.
    beam.CheckUpdata();
    EXPECT_THAT(FindRedraws(21), ElementsAre(7, 14, 21));

    Engine::Time::SetTimeScale(0);
    EXPECT_THAT(FindRedraws(10), testing::IsEmpty());
    Engine::Time::SetTimeScale(1);
    // The pause has run out during the ten frozen frames, so the overdue redraw comes in the first
    // running frame and the next one seven frames later.
    EXPECT_THAT(FindRedraws(8), ElementsAre(1, 8));

    Engine::Time::SetTimeScale(0);
    // While time stands still the new ends do not reach the line, which keeps the two points at
    // the origin from its last redraw. The first running frame then draws without waiting for the
    // rest of the pause.
    beam.SetStartPosAndTargetPos(To, To);
    EXPECT_THAT(Points, ElementsAre(From, From));
    Engine::Time::SetTimeScale(1);
    EXPECT_THAT(FindRedraws(2), ElementsAre(1));
}

TEST_F(BeamTest, TheInnerPointsOfADagonBeamStrayFromEvenSteps)
{
    auto& beam = AddBeam<DagonEffect>();
    beam.Detail = 4;
    beam.Displacement = 0.5F;
    beam.SetStartPosAndTargetPos(From, To);
    ASSERT_EQ(Points.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // Four segments over a length of 8 put the points at x = 0, 2, 4, 6 and 8. The inner ones
        // must stray by no more than the displacement but must not stay exactly in place, while
        // both ends are exact.
        EXPECT_TRUE(Near(Points[i], {2 * i, 0, 0}, 0.5F));
        EXPECT_EQ(Points[i] == Vector3(2 * i, 0, 0), i == 0 || i == 4);
    }
}

TEST_F(BeamTest, HolyLightFollowsItsObjectsInEveryFrameAndFallsBackToItsPoints)
{
    auto& light = AddBeam<HolyLightEffect>();
    light.YOffset = 1;
    const auto along = [](auto... x) { return ElementsAre(Vector3(x, 1, 0)...); };
    light.SetStartPosAndTargetPos(From, {0.5F, 0, 0});
    // The inner points lie one unit from the start, halfway, and one unit before the end. That
    // unit is not shortened for a near target, so over a length of 0.5 the fourth point is at 0.5
    // - 1 = -0.5.
    EXPECT_THAT(Points, along(0, 1, 0.25F, -0.5F, 0.5F));

    Engine::SceneObject& start = ObjectAt(To);
    Engine::SceneObject& target = ObjectAt(To);
    light.SetStartObjAndTargetObj(start, target);
    // Ends in the same place have no direction, and all points must coincide instead of becoming
    // undefined.
    EXPECT_THAT(Points, along(8, 8, 8, 8, 8));
    target.GetTransform().SetPosition({2, 0, 0});
    Step();
    EXPECT_THAT(Points, along(8, 7, 5, 3, 2));

    light.SetStartPosAndTargetPos(From, To);
    EXPECT_THAT(Points, along(0, 1, 4, 7, 8));
    light.SetStartObjAndTargetObj(start, target);
    // Losing one of the two objects is enough to return to the positions set before them.
    Engine::DestroyImmediate(&target);
    Step();
    EXPECT_THAT(Points, along(0, 1, 4, 7, 8));
}

TEST_F(BeamTest, AChainGrowsBetweenItsEndsAndThenFollowsThem)
{
    auto& sprite = Add<Engine::SpriteRenderer>();
    sprite.SetSize({9, 0.5F});
    auto& chain = sprite.GetSceneObject().AddComponent<TweenChain>();
    const Engine::Transform& placed = chain.GetTransform();
    chain.Duration = 1;
    chain.SingleLength = 2;
    Engine::SceneObject& start = ObjectAt({1, 1, 0});
    Engine::SceneObject& target = ObjectAt({-2, 5, 4});
    // With one end missing the chain must leave the sprite's size alone.
    chain.SetStartObjAndTargetObj(start, nullptr);
    Step();
    EXPECT_EQ(sprite.GetSize(), Vector2(9, 0.5F));

    chain.SetStartObjAndTargetObj(start, target);
    // The middle of (1, 1, 0) and (-2, 5, 4) is (-0.5, 3, 2). The direction ignores depth: (-3, 4)
    // / 5 = (-0.6, 0.8).
    EXPECT_TRUE(Near(placed.GetPosition(), {-0.5F, 3, 2}));
    EXPECT_TRUE(Near(placed.GetRight(), {-0.6F, 0.8F, 0}));
    target.GetTransform().SetPosition({1, -7, 0});
    Step(2, 0.25F);
    // The full width is the length divided by SingleLength, 5 / 2 = 2.5, and half the duration
    // gives 1.25. Growth keeps the length measured at the start, although the target has since
    // moved.
    EXPECT_EQ(sprite.GetSize(), Vector2(1.25F, 0.5F));
    Step(2, 0.25F);
    EXPECT_EQ(sprite.GetSize(), Vector2(2.5F, 0.5F));
    Step();
    // Once grown, the chain follows its objects: they are now 8 apart, which gives 8 / 2 = 4.
    EXPECT_EQ(sprite.GetSize(), Vector2(4, 0.5F));
    EXPECT_TRUE(Near(placed.GetRight(), {0, -1, 0}));

    chain.SetStartTarget(From, To);
    Step(1, 0.25F);
    // A quarter of the duration gives 4 * 0.25 = 1. The chain still sits midway between its
    // objects, at (1, -3, 0), and not between the new positions.
    EXPECT_EQ(sprite.GetSize(), Vector2(1, 0.5F));
    EXPECT_TRUE(Near(placed.GetPosition(), {1, -3, 0}));

    Engine::DestroyImmediate(&start);
    // No duration and a step of no time must count as fully grown. With the start object gone, the
    // chain moves to the middle of the stored positions.
    chain.Duration = 0;
    chain.ResetScaleState();
    Step(1, 0);
    EXPECT_EQ(sprite.GetSize(), Vector2(4, 0.5F));
    EXPECT_TRUE(Near(placed.GetPosition(), {4, 0, 0}));
}

} // namespace
} // namespace Trunel::ViDeva
