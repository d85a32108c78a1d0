/*
 * Steps a test host through set amounts of time and checks where tweens have moved a scene object,
 * which callbacks fired and when a tween ends. The fixture supplies one body at the origin and an
 * event log; a test starts tweens with Slide or the library's functions, advances time with Pass
 * or Step, and reads X or TakeEvents. The expected numbers are exact results of the easing
 * formulas, so Slide uses linear easing unless a test replaces it.
 */
#include "platform/engine/core/Time.h"
#include "platform/tween/Animate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "support/Near.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace Trunel::Tweens {
namespace {

using Engine::FloatCurve;
using testing::ElementsAre;
using Testing::Near;

// The host is a base class and so is constructed before Body, which is created as an object in its
// scene.
struct TweenTest : testing::Test, Testing::TestHost {
    void Pass(float seconds) { Step(1, seconds); }
    float X() const { return Body.GetLocalPosition().x; }

    std::shared_ptr<Tween> Slide(float x, float duration)
    {
        auto tween = MoveLocalAxis(Body, Axis::X, x, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    // Relies on the names standing in the numeric order of TweenEvent, starting at 0. The
    // callbacks share ownership of the log, so they may still fire while the fixture is being
    // destroyed.
    void Record(Tween& tween)
    {
        int event = 0;
        for (const char* name : {"play", "rewind", "update", "loop", "complete", "kill"})
            tween.SetCallback(static_cast<TweenEvent>(event++), [events = Events, name] { events->push_back(name); });
    }
    // Empties the log, so each check sees only what happened since the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(*Events, {}); }

    Engine::Transform& Body = Engine::SceneObject::Create("Body").GetTransform();
    std::shared_ptr<std::vector<std::string>> Events = std::make_shared<std::vector<std::string>>();
};

TEST_F(TweenTest, EasesAndLoopsGiveTheValuesWorkedOutByHand)
{
    // For InQuad at 0.5 seconds the progress is 0.25, squared 0.0625, giving 2 + 8 * 0.0625 = 2.5.
    // Going back at 2.5 seconds, the progress is 0.75, giving 2 + 8 * 0.5625 = 6.5. Incremental
    // loops add 8 each: at 4.5 seconds 2 + 16 + 2 = 20. A loop count of 0 plays like 1.
    struct Case {
        Ease Eased;
        int Loops;
        LoopType Type;
        float Time, Expected;
    };
    // From 2 to 10, in loops of 2 seconds.
    for (const Case& c : std::initializer_list<Case>{
             {Ease::Linear, 1, LoopType::Restart, 0.5F, 4},
             {Ease::InQuad, 1, LoopType::Restart, 0.5F, 2.5F},
             {Ease::OutQuad, 0, LoopType::Restart, 0.5F, 5.5F},
             {Ease::InOutQuad, 1, LoopType::Restart, 0.5F, 3},
             {Ease::InOutQuad, 1, LoopType::Restart, 1.5F, 9},
             {Ease::Linear, 3, LoopType::Restart, 4.5F, 4},
             {Ease::Linear, 3, LoopType::Restart, 60, 10},
             {Ease::InQuad, 4, LoopType::BackAndForth, 2.5F, 6.5F},
             {Ease::InQuad, 4, LoopType::BackAndForth, 8, 2},
             {Ease::Linear, 3, LoopType::Incremental, 4.5F, 20},
             {Ease::Linear, 3, LoopType::Incremental, 60, 26},
             {Ease::Linear, Tween::Forever, LoopType::BackAndForth, 4002.5F, 8},
         }) {
        float value = 0;
        const auto tween = AnimateFloat(2, 10, 2, [&](float v) { value = v; });
        tween->SetEase(c.Eased);
        tween->SetLoops(c.Loops, c.Type);
        Step(2, c.Time / 2);
        EXPECT_FLOAT_EQ(value, c.Expected) << c.Loops << " loops at " << c.Time;
        // The setter refers to the local value, so an endless tween must not outlive this
        // iteration.
        tween->Kill();
    }
}

TEST_F(TweenTest, FollowsAnEaseCurveToWhereverItEnds)
{
    // Straight up, then down with level ends: 1 - (3t^2 - 2t^3).
    Slide(8, 2)->SetEaseCurve(FloatCurve({{1, 0, 0.0F, {}}, {0, 0}, {0.5F, 1, {}, 0.0F}}));
    // A progress of 0.125 on the straight part, which climbs to 1 at 0.5, gives 0.25 of the way to
    // 8. The curve's keys are passed out of order on purpose.
    Pass(0.25F);
    EXPECT_FLOAT_EQ(X(), 2);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 8 * 0.84375F);
    Pass(5);
    // The curve ends at 0, so the finished tween leaves the body where it started and not at its
    // target.
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, RunsOnBothTimeScalesAndSurvivesOddOnes)
{
    const auto tween = Slide(8, 1);
    tween->SetTimeScale(0.5F);
    Engine::Time::SetTimeScale(0.25F);
    Pass(1);
    // Both scales multiply: 8 * 0.5 * 0.25 = 1.
    EXPECT_EQ(X(), 1);
    for (const float scale : {0.0F, -1.0F, NAN}) {
        tween->SetTimeScale(scale);
        Pass(1);
        EXPECT_EQ(X(), 1);
    }
    tween->SetLoops(Tween::Forever, LoopType::Restart);
    tween->SetTimeScale(INFINITY);
    Pass(1);
    EXPECT_TRUE(std::isfinite(X()));
    tween->Kill();

    // A duration that is not positive finishes on the first step, even one of zero seconds, and
    // still reaches the target.
    for (const float duration : {0.0F, -1.0F, NAN}) {
        Body.SetLocalPosition({});
        const auto instant = Slide(3, duration);
        Pass(0);
        EXPECT_TRUE(instant->IsKilled() && X() == 3);
    }
}

TEST_F(TweenTest, TurnsTheShortWayOrTheWholeWayAndBlendsColours)
{
    Body.SetLocalEulerAngles({0, 0, 20});
    RotateLocal(Body, {0, 0, 300}, 1)->SetEase(Ease::Linear);
    Pass(0.5F);
    // From 20 to 300 the short way goes back 80 degrees through zero, so halfway is -20, or 340.
    EXPECT_TRUE(Near(Body.GetLocalEulerAngles(), {0, 0, 340}, 1e-2F));
    Pass(1);
    SpinLocal(Body, {0, 0, 100}, 1)->SetEase(Ease::Linear);
    Pass(0.5F);
    // The spin goes from 300 to 100 through the whole 200 degrees, which puts halfway at 200.
    EXPECT_TRUE(Near(Body.GetLocalEulerAngles(), {0, 0, 200}, 1e-2F));
    EXPECT_EQ(Blend(Color{0, 1, 0, 0}, Color{1, 0, 0, 0.5F}, 0.25F), (Color{0.25F, 0.75F, 0, 0.125F}));
}

TEST_F(TweenTest, APathBendsThroughItsPointsAtAnEvenSpeed)
{
    MoveAlong(Body, {{-4, 0, 1}, {0, 4, 1}, {4, 0, 1}}, 1, 10)->SetEase(Ease::Linear);
    std::vector<Vector3> trail{{-4, 0, 1}};
    for (int i = 0; i < 16; ++i) {
        Pass(1.0F / 16);
        trail.push_back(Body.GetPosition());
    }
    EXPECT_TRUE(Near(trail[8], {0, 4, 1}));
    EXPECT_EQ(trail[16], Vector3(4, 0, 1));
    for (int i = 1; i <= 8; ++i) {
        // The first piece is x = 4t - 4, y = 4 (t + t^2 - t^3).
        const float t = trail[i].x / 4 + 1;
        EXPECT_NEAR(trail[i].y, 4 * (t + t * t - t * t * t), 1e-4);
        // Equal time steps have to cover nearly equal distances, although the curve's own
        // parameter t does not advance evenly along it.
        EXPECT_NEAR(glm::distance(trail[i], trail[i - 1]), glm::distance(trail[1], trail[0]), 0.02);
    }
}

TEST_F(TweenTest, CallsBackInOrder)
{
    const auto tween = Slide(8, 1);
    tween->SetLoops(3, LoopType::Restart);
    Record(*tween);
    Pass(0.5F);
    EXPECT_THAT(TakeEvents(), ElementsAre("play", "update"));
    tween->Rewind();
    Pass(0.5F);
    // Rewind also stops the tween, so this half second moves nothing and fires nothing until Play.
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("rewind"));
    tween->Play();
    Pass(2.5F);
    // One step that crosses the ends of two loops reports both of them but only a single update.
    EXPECT_THAT(TakeEvents(), ElementsAre("play", "update", "loop", "loop"));
    Step(2, 0.5F);
    EXPECT_THAT(TakeEvents(), ElementsAre("update", "loop", "complete", "kill"));
    // Once killed, the tween is no longer held by the library, only by this test.
    EXPECT_EQ(tween.use_count(), 1);
}

TEST_F(TweenTest, AnyCallbackMayKillItsTweenReplaceItselfOrDestroyTheTarget)
{
    for (const TweenEvent event :
         {TweenEvent::Play, TweenEvent::Update, TweenEvent::StepComplete, TweenEvent::Complete, TweenEvent::Kill}) {
        for (const bool isInSequence : {false, true}) {
            auto& object = Engine::SceneObject::Create("Doomed");
            auto tween = Move(object.GetTransform(), {1, 0, 0}, 1);
            auto outer = isInSequence ? Sequence::Create() : tween;
            if (isInSequence)
                static_cast<Sequence&>(*outer).Join(tween);
            Record(*tween);
            // The callback owns its own tween, a cycle that is broken by clearing the callback
            // from within. It then goes on to read note, whose 40 characters check that the
            // running function and its captures are kept until it returns.
            tween->SetCallback(event, [&, event, tween, outer, note = std::string(40, 'x')] {
                tween->SetCallback(event, nullptr);
                DestroyImmediate(&object);
                outer->Kill();
                Events->push_back(note);
            });
            // Gives up the test's references, so the tween can expire only if the library and the
            // callback let go as well.
            const std::weak_ptr<Tween> watched = std::exchange(tween, nullptr);
            outer = nullptr;
            Step(3, 1);
            EXPECT_EQ(TakeEvents().back(), std::string(40, 'x')) << "nothing follows the kill";
            EXPECT_TRUE(watched.expired());
        }
    }
    EXPECT_THAT(Console.Lines(), testing::IsEmpty());
}

TEST_F(TweenTest, RewindingOnCompletionKeepsTheTweenAndAThrowDoesNot)
{
    const auto again = Slide(8, 1);
    // Captures a plain pointer, because a shared one would make the tween own itself.
    again->SetCallback(TweenEvent::Complete, [tween = again.get()] {
        tween->Rewind();
        tween->Play();
    });
    const auto failing = AnimateFloat(0, 1, 1, nullptr);
    failing->SetCallback(TweenEvent::Complete, [] { throw std::runtime_error("in a callback"); });
    Step(5, 0.25F);
    // Four steps complete the slide, the callback restarts it, and the fifth step covers a quarter
    // of 8.
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(failing->IsKilled());
    EXPECT_EQ(Console.Count("in a callback"), 1);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting)
{
    const auto sequence = Sequence::Create();
    sequence->Join(Slide(1, 1));
    Record(*sequence);
    const auto paused = Slide(1, 1);
    paused->Pause();
    Record(*paused);
    DestroyImmediate(&Body.GetSceneObject());
    Pass(2);
    // The playing sequence and the paused tween each report just their end, with no update or
    // completion.
    EXPECT_THAT(TakeEvents(), ElementsAre("kill", "kill"));
}

TEST_F(TweenTest, ASequenceStartsEachMemberFromWhatCameBeforeAndPlaysBackwards)
{
    const auto sequence = Sequence::Create();
    const auto second = Slide(12, 2);
    // Added before the slide that precedes it in time, so its start value must be read when it
    // begins to play: it runs from 4 to 12, not from 0.
    sequence->Insert(1, second);
    const auto grow = ScaleAxis(Body, Axis::Y, 3, 1);
    // Join places grow at the start of the last inserted member, at second 1.
    sequence->Join(grow);
    sequence->Insert(0, Slide(4, 1));
    sequence->SetLoops(2, LoopType::BackAndForth);
    int completions = 0;
    second->SetCallback(TweenEvent::Complete, [&] { ++completions; });
    EXPECT_EQ(sequence->GetDuration(), 3);

    // After 1.5 seconds, x is a quarter of the way from 4 to 12, which is 6; grow keeps its
    // default ease, which has covered 0.75 of the way from 1 to 3 by then. The second loop runs
    // the same three seconds backwards.
    for (const auto& [seconds, x, scale] :
         {std::array<float, 3>{0.5, 2, 1}, {1, 6, 2.5}, {2, 10, 3}, {2, 2, 1}, {1, 0, 1}}) {
        Pass(seconds);
        EXPECT_EQ(X(), x);
        EXPECT_EQ(Body.GetLocalScale(), Vector3(1, scale, 1));
    }
    // Playing backwards through a member does not complete it again.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sequence->IsKilled() && grow->IsKilled());
}

TEST_F(TweenTest, ASequenceRefusesCyclesAndEndlessMembers)
{
    const auto outer = Sequence::Create();
    const auto inner = Sequence::Create();
    const auto endless = Slide(1, 1);
    endless->SetLoops(Tween::Forever, LoopType::Restart);
    outer->Join(inner);
    EXPECT_THROW(inner->Join(outer), std::logic_error);
    EXPECT_THROW(outer->Join(outer), std::logic_error);
    EXPECT_THROW(outer->Join(endless), std::logic_error);
    EXPECT_THROW(outer->Insert(NAN, Slide(1, 1)), std::logic_error);
    Step();
    // The refused members must leave no trace: only the empty inner sequence remains, so one step
    // is enough to complete the outer one.
    EXPECT_TRUE(outer->IsComplete());
}

} // namespace
} // namespace Trunel::Tweens
